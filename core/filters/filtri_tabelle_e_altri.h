#pragma once

#include "core/db/comandosql.h"
#include "core/filters/filtrobase.h"

#include <QDate>
#include <QString>

// Filters of the code tables, the reference tables and the rest: places, carcinogens,
// job-role defaults, doctors, users, locks, agenda, bodies, occupational-disease and
// activity lists, deadline campaigns and the operations journal. Each builder returns
// the terms joined with AND, without " WHERE ", and an empty statement when no criterion is set.
namespace vorkan::core {

// Code tables (TABELLE); not a TFiltroBase. The code is unset at -2, since 0 is a valid code.
class TFiltroTabelle
{
public:
    static constexpr int QualsiasiCodice = -2;

    TFiltroTabelle() { Pulisci(); }
    // Also the code goes back to "any".
    void Pulisci() { m_criteri = {}; }

    VORKAN_CRITERIO(int, CODICE)
    VORKAN_CRITERIO(QString, DESCRIZ)      // equal, or upper-cased equal
    VORKAN_CRITERIO(bool, RicercaParziale) // DESCRIZ contained instead of equal
    VORKAN_CRITERIO(int, VISIBILE)         // 0 any, 1 'S', 2 'N'
    VORKAN_CRITERIO(int, AUDIO)            // 0 any, 1 'S', 2 'N'

private:
    struct Criteri {
        int CODICE = QualsiasiCodice;
        QString DESCRIZ;
        bool RicercaParziale = false;
        int VISIBILE = 0;
        int AUDIO = 0;
    } m_criteri;
};

// Municipalities (COMUNI): Descrizione is DESCRIZ; Codice is not used.
class TFiltroComune : public TFiltroBase
{
public:
    TFiltroComune() { TFiltroComune::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, COD_IST)
    VORKAN_CRITERIO(QString, InizioNome) // DESCRIZ begins with it
    VORKAN_CRITERIO(QString, COD_BEL)

private:
    struct Criteri {
        QString COD_IST;
        QString InizioNome;
        QString COD_BEL;
    } m_criteri;
};

// Provinces (PROVINCE): Codice is COD_PRV, Descrizione DESCRIZ.
class TFiltroProvincia : public TFiltroBase
{
public:
    TFiltroProvincia() { TFiltroProvincia::Pulisci(); }
};

// Countries (NAZIONI): Codice is COD_NAZ, Descrizione DESCRIZ.
class TFiltroNazione : public TFiltroBase
{
public:
    TFiltroNazione() { TFiltroNazione::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, InizioNome) // DESCRIZ begins with it
    VORKAN_CRITERIO(QString, COD_BEL)

private:
    struct Criteri {
        QString InizioNome;
        QString COD_BEL;
    } m_criteri;
};

// Carcinogens (CANCEROGENI).
class TFiltroCancerogeni : public TFiltroBase
{
public:
    TFiltroCancerogeni() { TFiltroCancerogeni::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_SOS)
    VORKAN_CRITERIO(QString, DESCRIZ)

private:
    struct Criteri {
        int COD_SOS = 0;
        QString DESCRIZ;
    } m_criteri;
};

// Vaccination deadline rules (VAC_SCADENZE, VAC_SCADENZE_NO_TETAN).
class TFiltroVaccinazioniScadenze : public TFiltroBase
{
public:
    TFiltroVaccinazioniScadenze() { TFiltroVaccinazioniScadenze::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_VAC) // code of the vaccinations code table

private:
    struct Criteri {
        int COD_VAC = 0;
    } m_criteri;
};

// Job-role vaccinations (MANSIONI_VACCINAZIONI).
class TFiltroMansioniVaccinazioni : public TFiltroBase
{
public:
    TFiltroMansioniVaccinazioni() { TFiltroMansioniVaccinazioni::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_VAC) // vaccine 1 to 10
    VORKAN_CRITERIO(int, TIP_OBB) // obligation 1 to 3

private:
    struct Criteri {
        int COD_MAN = 0;
        int COD_VAC = 0;
        int TIP_OBB = 0;
    } m_criteri;
};

// Job-role risks (MANSIONI_RISCHI).
class TFiltroMansioniRischi : public TFiltroBase
{
public:
    TFiltroMansioniRischi() { TFiltroMansioniRischi::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_RIS)

private:
    struct Criteri {
        int COD_MAN = 0;
        int COD_RIS = 0;
    } m_criteri;
};

// Job-role exams with their periodicity (MANSIONI_ESAMI_SCADENZE).
class TFiltroMansioniEsamiScadenze : public TFiltroBase
{
public:
    TFiltroMansioniEsamiScadenze() { TFiltroMansioniEsamiScadenze::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_ESA)
    VORKAN_CRITERIO(int, COD_SCA)

private:
    struct Criteri {
        int COD_MAN = 0;
        int COD_ESA = 0;
        int COD_SCA = 0;
    } m_criteri;
};

// Defaults of the multiple visits (DEF_MUL_VIS).
class TFiltroDefVisMul : public TFiltroBase
{
public:
    TFiltroDefVisMul() { TFiltroDefVisMul::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_ESA)

private:
    struct Criteri {
        int COD_ESA = 0;
    } m_criteri;
};

// Doctors (DOTTORI).
class TFiltroDottori : public TFiltroBase
{
public:
    TFiltroDottori() { TFiltroDottori::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, NOM_DOT)

private:
    struct Criteri {
        QString NOM_DOT;
    } m_criteri;
};

// Users (UTENTI).
class TFiltroUtenti : public TFiltroBase
{
public:
    TFiltroUtenti() { TFiltroUtenti::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, NOM_UTE)
    VORKAN_CRITERIO(QString, PSW_UTE) // the stored password hash

private:
    struct Criteri {
        QString NOM_UTE;
        QString PSW_UTE;
    } m_criteri;
};

// Record locks (TABELLA_LOCK).
class TFiltroLock : public TFiltroBase
{
public:
    TFiltroLock() { TFiltroLock::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, TABELLA)
    VORKAN_CRITERIO(int, CODICE)
    VORKAN_CRITERIO(QString, UTENTE)
    VORKAN_CRITERIO(QDate, DAT_LOCK)
    // The workstation and process that hold the lock (empty = any).
    VORKAN_CRITERIO(QString, POSTAZIONE)

private:
    struct Criteri {
        QString TABELLA;
        int CODICE = 0;
        QString UTENTE;
        QDate DAT_LOCK;
        QString POSTAZIONE;
    } m_criteri;
};

// Address book (RUBRICA).
class TFiltroRubrica : public TFiltroBase
{
public:
    TFiltroRubrica() { TFiltroRubrica::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_RUB)

private:
    struct Criteri {
        int COD_RUB = 0;
    } m_criteri;
};

// Notes (NOTE).
class TFiltroAppunti : public TFiltroBase
{
public:
    TFiltroAppunti() { TFiltroAppunti::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_NOT)

private:
    struct Criteri {
        int COD_NOT = 0;
    } m_criteri;
};

// Appointments (APPUNTAMENTI).
class TFiltroAppuntamenti : public TFiltroBase
{
public:
    TFiltroAppuntamenti() { TFiltroAppuntamenti::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_APP)

private:
    struct Criteri {
        int COD_APP = 0;
    } m_criteri;
};

// Generic notes (NOTE_GENERICHE).
class TFiltroNoteGeneriche : public TFiltroBase
{
public:
    TFiltroNoteGeneriche() { TFiltroNoteGeneriche::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_NOT)
    VORKAN_CRITERIO(int, TIP_NOT) // note kind, 1 inspections

private:
    struct Criteri {
        int COD_NOT = 0;
        int TIP_NOT = 0;
    } m_criteri;
};

// Public health bodies (ENTI).
class TFiltroEnti : public TFiltroBase
{
public:
    TFiltroEnti() { TFiltroEnti::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_ENT)
    VORKAN_CRITERIO(int, TIP_ENT) // body kind, 1 ASL, 2 SERT
    VORKAN_CRITERIO(QString, DES_ENT)

private:
    struct Criteri {
        int COD_ENT = 0;
        int TIP_ENT = 0;
        QString DES_ENT;
    } m_criteri;
};

// Occupational-disease list (MAL_PROF_DM_11_12_2011): both texts are searched as contained,
// a "%" or "_" in them acting as a wildcard unless LETTERALE is set.
class TFiltroMalattieProfessionali : public TFiltroBase
{
public:
    TFiltroMalattieProfessionali() { TFiltroMalattieProfessionali::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, DES_AGE)
    VORKAN_CRITERIO(QString, DES_MAL)
    // The texts match as typed: a "%", "_" or backslash stands for itself.
    VORKAN_CRITERIO(bool, LETTERALE)

private:
    struct Criteri {
        QString DES_AGE;
        QString DES_MAL;
        bool LETTERALE = false;
    } m_criteri;
};

// Activity codes (ATECO_2007): both texts are searched as contained, a "%" or "_" in them
// acting as a wildcard.
class TFiltroAteco2007 : public TFiltroBase
{
public:
    TFiltroAteco2007() { TFiltroAteco2007::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, COD_ATE)
    VORKAN_CRITERIO(QString, DESCRIZ)

private:
    struct Criteri {
        QString COD_ATE;
        QString DESCRIZ;
    } m_criteri;
};

// Deadline campaigns (SCADENZE).
class TFiltroScadenze : public TFiltroBase
{
public:
    TFiltroScadenze() { TFiltroScadenze::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, ID)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, CHIUSA)      // 0 any, 1 closed, 2 open
    VORKAN_CRITERIO(QDate, PeriodoDa) // campaigns whose period meets this one
    VORKAN_CRITERIO(QDate, PeriodoA)

private:
    struct Criteri {
        int ID = 0;
        int COD_AZI = 0;
        int CHIUSA = 0;
        QDate PeriodoDa;
        QDate PeriodoA;
    } m_criteri;
};

// Rows of a deadline campaign (SCADENZE_DETT).
class TFiltroScadenzeDettaglio : public TFiltroBase
{
public:
    TFiltroScadenzeDettaglio() { TFiltroScadenzeDettaglio::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, ID)

private:
    struct Criteri {
        int ID = 0;
    } m_criteri;
};

// Follow-up activities of a deadline campaign (SCADENZE_ATT).
class TFiltroScadenzeAttivita : public TFiltroBase
{
public:
    TFiltroScadenzeAttivita() { TFiltroScadenzeAttivita::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, ID)
    VORKAN_CRITERIO(QDate, DAT_ATT)
    VORKAN_CRITERIO(int, TIP_ATT) // activity kind 1 e-mail, 2 call, 3 SMS

private:
    struct Criteri {
        int ID = 0;
        QDate DAT_ATT;
        int TIP_ATT = 0;
    } m_criteri;
};

// Operations journal (GIORNALE).
class TFiltroGiornale : public TFiltroBase
{
public:
    TFiltroGiornale() { TFiltroGiornale::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, NOM_UTE)
    VORKAN_CRITERIO(QDate, DAT_OPE_DA)
    VORKAN_CRITERIO(QDate, DAT_OPE_A)
    VORKAN_CRITERIO(QString, ORA_OPE_DA) // times as "hh:nn:ss:zzz"; both needed
    VORKAN_CRITERIO(QString, ORA_OPE_A)
    VORKAN_CRITERIO(int, TIP_OPE)

private:
    struct Criteri {
        QString NOM_UTE;
        QDate DAT_OPE_DA;
        QDate DAT_OPE_A;
        QString ORA_OPE_DA;
        QString ORA_OPE_A;
        int TIP_OPE = 0;
    } m_criteri;
};

// Sent e-mails (EMAILS); not a TFiltroBase. The recipient kind is 1 a company, 2 an employee.
class TFiltroEmail
{
public:
    TFiltroEmail() { Pulisci(); }
    void Pulisci() { m_criteri = {}; }

    VORKAN_CRITERIO(int, TIP_DST)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(QDate, DT_INVI)
    VORKAN_CRITERIO(QString, ORA_INV) // "hh:nn:ss"

private:
    struct Criteri {
        int TIP_DST = 0;
        int COD_AZI = 0;
        int COD_DIP = 0;
        QDate DT_INVI;
        QString ORA_INV;
    } m_criteri;
};

// TIP_DST of EMAILS: 1 "A" (a company), 2 "D" (an employee); anything else is 0 and "".
QString ConvertiTipoDestinatarioInCodice(int codice);
int ConvertiCodiceInTipoDestinatario(const QString &testo);

// Code tables: the kind (TABELLA) when given, code, description, visibility, audiometry use.
ComandoSql CondizioneFiltro(const TFiltroTabelle &filtro, const QString &tipoTabella = {});
// Municipalities: exact name, ISTAT code, name beginning, cadastral code.
ComandoSql CondizioneFiltro(const TFiltroComune &filtro);
// Provinces: exact name, COD_PRV.
ComandoSql CondizioneFiltro(const TFiltroProvincia &filtro);
// Countries: exact name, COD_NAZ, name beginning, cadastral code.
ComandoSql CondizioneFiltro(const TFiltroNazione &filtro);
// Carcinogens: substance, exact name.
ComandoSql CondizioneFiltro(const TFiltroCancerogeni &filtro);
// Vaccination deadline rules: vaccination code.
ComandoSql CondizioneFiltro(const TFiltroVaccinazioniScadenze &filtro);
// Job-role vaccinations: job role, vaccine letter, obligation letter.
ComandoSql CondizioneFiltro(const TFiltroMansioniVaccinazioni &filtro);
// Job-role risks: job role, risk.
ComandoSql CondizioneFiltro(const TFiltroMansioniRischi &filtro);
// Job-role exams: job role, exam, periodicity.
ComandoSql CondizioneFiltro(const TFiltroMansioniEsamiScadenze &filtro);
// Multiple-visit defaults: exam kind.
ComandoSql CondizioneFiltro(const TFiltroDefVisMul &filtro);
// Doctors: exact name.
ComandoSql CondizioneFiltro(const TFiltroDottori &filtro);
// Users: name, password hash.
ComandoSql CondizioneFiltro(const TFiltroUtenti &filtro);
// Locks: table, code, user, lock day.
ComandoSql CondizioneFiltro(const TFiltroLock &filtro);
// Address book: entry.
ComandoSql CondizioneFiltro(const TFiltroRubrica &filtro);
// Notes: note.
ComandoSql CondizioneFiltro(const TFiltroAppunti &filtro);
// Appointments: appointment.
ComandoSql CondizioneFiltro(const TFiltroAppuntamenti &filtro);
// Generic notes: note, kind letter.
ComandoSql CondizioneFiltro(const TFiltroNoteGeneriche &filtro);
// Bodies: body, kind letters, exact name.
ComandoSql CondizioneFiltro(const TFiltroEnti &filtro);
// Occupational diseases: agent and disease contained.
ComandoSql CondizioneFiltro(const TFiltroMalattieProfessionali &filtro);
// Activity codes: code and description contained.
ComandoSql CondizioneFiltro(const TFiltroAteco2007 &filtro);
// Deadline campaigns: ID, company, closed, period met.
ComandoSql CondizioneFiltro(const TFiltroScadenze &filtro);
// Deadline campaign rows: ID.
ComandoSql CondizioneFiltro(const TFiltroScadenzeDettaglio &filtro);
// Deadline activities: ID, day, kind letter.
ComandoSql CondizioneFiltro(const TFiltroScadenzeAttivita &filtro);
// Journal: user, days, times, operation code.
ComandoSql CondizioneFiltro(const TFiltroGiornale &filtro);
// Sent e-mails: recipient kind letter, company, employee, sending day, sending time.
ComandoSql CondizioneFiltro(const TFiltroEmail &filtro);
// A table filtered by the base criteria alone (PSS_STANDARD, MOD_PERS ...): Codice on
// colonnaCodice, Descrizione on colonnaDescrizione when one is given.
ComandoSql CondizioneFiltroBase(const TFiltroBase &filtro, const QString &colonnaCodice,
                                const QString &colonnaDescrizione = {});

} // namespace vorkan::core
