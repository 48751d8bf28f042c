#pragma once

#include "core/db/comandosql.h"
#include "core/filters/filtrobase.h"
#include "core/filters/visibilitavisite.h"

#include <QDate>
#include <QList>
#include <QString>

// Filters of the company side: companies, their sites, persons, prices, services,
// inspections, invoices and yearly counts, billing contacts and departments with their
// job roles. Each builder returns the terms joined with AND, without " WHERE ", and an
// empty statement when no criterion is set.
namespace vorkan::core {

// Companies (AZIENDE): Codice is COD_AZI, Descrizione NOM_AZI.
class TFiltroAzienda : public TFiltroBase
{
public:
    TFiltroAzienda() { TFiltroAzienda::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(QString, NomeParziale) // part of NOM_AZI
    VORKAN_CRITERIO(bool, ATTIVA)
    VORKAN_CRITERIO(bool, OFFLINE)    // exported to the portable copy
    VORKAN_CRITERIO(QString, MED_LAV) // a doctor in any of the five doctor slots
    VORKAN_CRITERIO(QString, COD_FIS)
    VORKAN_CRITERIO(QString, PAR_IVA)
    VORKAN_CRITERIO(QString, COM_LEG)

private:
    struct Criteri {
        QString NomeParziale;
        bool ATTIVA = false;
        bool OFFLINE = false;
        QString MED_LAV;
        QString COD_FIS;
        QString PAR_IVA;
        QString COM_LEG;
    } m_criteri;
};

// Company sites (AZ_STABILIMENTI).
class TFiltroAziendaStabilimento : public TFiltroBase
{
public:
    TFiltroAziendaStabilimento() { TFiltroAziendaStabilimento::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_STA)
    VORKAN_CRITERIO(QString, DES_STA)

private:
    struct Criteri {
        int COD_AZI = 0;
        int COD_STA = 0;
        QString DES_STA;
    } m_criteri;
};

// Company safety persons (AZ_PERSONE).
class TFiltroAziendaPersone : public TFiltroBase
{
public:
    TFiltroAziendaPersone() { TFiltroAziendaPersone::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, TIP_PRS) // person kind 1 to 7
    VORKAN_CRITERIO(QString, NOME)
    VORKAN_CRITERIO(QString, ATTIVO) // the stored letter as given

private:
    struct Criteri {
        int COD_AZI = 0;
        int TIP_PRS = 0;
        QString NOME;
        QString ATTIVO;
    } m_criteri;
};

// The letter AZ_PREZZIARIO.TIPO stores for a code-table kind of the price list ("E"
// exams, "S" company services, "V" vaccinations); empty for any other kind.
QString LetteraTipoPrezziario(int tipoTabella);

// Company price list (AZ_PREZZIARIO).
class TFiltroAziendaPrezziario : public TFiltroBase
{
public:
    TFiltroAziendaPrezziario() { TFiltroAziendaPrezziario::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, CODICE)
    VORKAN_CRITERIO(int, TIPO) // the item's code-table kind (TipoTabella): exam, service or vaccination

private:
    struct Criteri {
        int COD_AZI = 0;
        int CODICE = 0;
        int TIPO = 0;
    } m_criteri;
};

// Services rendered to a company (AZ_SERVIZI). Codice is read as a company code too. The
// services are those the logged-in user sees unless SetVisibilita says otherwise.
class TFiltroAziendaServizi : public TFiltroBase
{
public:
    TFiltroAziendaServizi() { TFiltroAziendaServizi::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
        m_visibilita = VisibilitaUtenteCorrente();
    }

    const VisibilitaVisite &GetVisibilita() const { return m_visibilita; }
    void SetVisibilita(const VisibilitaVisite &visibilita) { m_visibilita = visibilita; }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_SER)
    VORKAN_CRITERIO(QDate, DAT_SER) // exact day, for searches in a loaded list only
    VORKAN_CRITERIO(QDate, DAT_SER_DA)
    VORKAN_CRITERIO(QDate, DAT_SER_A)
    VORKAN_CRITERIO(QString, NUM_FAT)
    VORKAN_CRITERIO(int, ANN_FAT)
    VORKAN_CRITERIO(int, StatoFatturazione) // 0 any, 1 not invoiced, 2 invoiced
    VORKAN_CRITERIO(QString, FIRMA)         // a LIKE pattern, wildcards given by the caller

private:
    struct Criteri {
        int COD_AZI = 0;
        int COD_SER = 0;
        QDate DAT_SER;
        QDate DAT_SER_DA;
        QDate DAT_SER_A;
        QString NUM_FAT;
        int ANN_FAT = 0;
        int StatoFatturazione = 0;
        QString FIRMA;
    } m_criteri;
    VisibilitaVisite m_visibilita = VisibilitaVisite::Nessuna();
};

// Company inspections (AZ_SOPRALLUOGHI).
class TFiltroAziendaSopralluogo : public TFiltroBase
{
public:
    TFiltroAziendaSopralluogo() { TFiltroAziendaSopralluogo::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_STA)
    VORKAN_CRITERIO(int, Anno) // inspections of that calendar year
    VORKAN_CRITERIO(QDate, DAT_SOP)
    VORKAN_CRITERIO(QDate, DAT_SOP_DA)
    VORKAN_CRITERIO(QDate, DAT_SOP_A)
    VORKAN_CRITERIO(QString, NUM_FAT)
    VORKAN_CRITERIO(int, ANN_FAT)
    VORKAN_CRITERIO(int, StatoFatturazione) // 0 any, 1 not invoiced, 2 invoiced

private:
    struct Criteri {
        int COD_AZI = 0;
        int COD_STA = 0;
        int Anno = 0;
        QDate DAT_SOP;
        QDate DAT_SOP_DA;
        QDate DAT_SOP_A;
        QString NUM_FAT;
        int ANN_FAT = 0;
        int StatoFatturazione = 0;
    } m_criteri;
};

// Company invoices (AZ_FATT).
class TFiltroAziendaFatt : public TFiltroBase
{
public:
    TFiltroAziendaFatt() { TFiltroAziendaFatt::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(QString, NUM_FAT)
    VORKAN_CRITERIO(int, ANN_FAT)
    VORKAN_CRITERIO(QDate, DAT_FAT_DA)
    VORKAN_CRITERIO(QDate, DAT_FAT_A)
    VORKAN_CRITERIO(int, STATO) // payment state 1 not paid, 2 paid, 3 deposit

private:
    struct Criteri {
        int COD_AZI = 0;
        QString NUM_FAT;
        int ANN_FAT = 0;
        QDate DAT_FAT_DA;
        QDate DAT_FAT_A;
        int STATO = 0;
    } m_criteri;
};

// Finds a row of a loaded list of yearly employee counts (AZ_NR_DIP): no SQL.
class TFiltroAziendaNrDip : public TFiltroBase
{
public:
    TFiltroAziendaNrDip() { TFiltroAziendaNrDip::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, ANNO)
    VORKAN_CRITERIO(int, COD_STAB)

private:
    struct Criteri {
        int COD_AZI = 0;
        int ANNO = 0;
        int COD_STAB = 0;
    } m_criteri;
};

// Billing contacts (REFERENTI): Codice is COD_REF, Descrizione NOM_REF.
class TFiltroReferente : public TFiltroBase
{
public:
    TFiltroReferente() { TFiltroReferente::Pulisci(); }
};

// Departments (REPARTI): Codice is COD_REP, Descrizione DES_REP.
class TFiltroReparto : public TFiltroBase
{
public:
    TFiltroReparto() { TFiltroReparto::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_STA)
    VORKAN_CRITERIO(QList<int>, ListaCOD_STA)

private:
    struct Criteri {
        int COD_AZI = 0;
        int COD_STA = 0;
        QList<int> ListaCOD_STA;
    } m_criteri;
};

// Job roles of a department (REP_MANSIONI, REP_MAN_DES).
class TFiltroRepMansioni : public TFiltroBase
{
public:
    TFiltroRepMansioni() { TFiltroRepMansioni::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_REP)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_MAN)

private:
    struct Criteri {
        int COD_REP = 0;
        int COD_AZI = 0;
        int COD_MAN = 0;
    } m_criteri;
};

// Surveillance programme of a department's job role (REP_MAN_PRG_SRV_SAN).
class TFiltroRepManPrgSrvSan : public TFiltroBase
{
public:
    TFiltroRepManPrgSrvSan() { TFiltroRepManPrgSrvSan::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_REP)
    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_ESA)
    VORKAN_CRITERIO(int, COD_SCA)
    VORKAN_CRITERIO(int, COD_AZI)

private:
    struct Criteri {
        int COD_REP = 0;
        int COD_MAN = 0;
        int COD_ESA = 0;
        int COD_SCA = 0;
        int COD_AZI = 0;
    } m_criteri;
};

// Risks of a department's job role (REP_MAN_RIS).
class TFiltroRepManRis : public TFiltroBase
{
public:
    TFiltroRepManRis() { TFiltroRepManRis::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_REP)
    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_RIS)
    VORKAN_CRITERIO(int, COD_AZI)

private:
    struct Criteri {
        int COD_REP = 0;
        int COD_MAN = 0;
        int COD_RIS = 0;
        int COD_AZI = 0;
    } m_criteri;
};

// Vaccinations of a department's job role (REP_MAN_VAC).
class TFiltroRepManVac : public TFiltroBase
{
public:
    TFiltroRepManVac() { TFiltroRepManVac::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_REP)
    VORKAN_CRITERIO(int, COD_MAN)
    VORKAN_CRITERIO(int, COD_VAC) // vaccine 1 to 10
    VORKAN_CRITERIO(int, TIP_OBB) // obligation 1 to 3
    VORKAN_CRITERIO(int, COD_AZI) // for searches in a loaded list; the department implies it

private:
    struct Criteri {
        int COD_REP = 0;
        int COD_MAN = 0;
        int COD_VAC = 0;
        int TIP_OBB = 0;
        int COD_AZI = 0;
    } m_criteri;
};

// Companies: code, exact name, name part, active, portable copy, doctor, fiscal code, VAT, town.
ComandoSql CondizioneFiltro(const TFiltroAzienda &filtro);
// Sites: company, site, exact name.
ComandoSql CondizioneFiltro(const TFiltroAziendaStabilimento &filtro);
// Persons: company, kind, exact name, active letter.
ComandoSql CondizioneFiltro(const TFiltroAziendaPersone &filtro);
// Prices: company, item code, item kind.
ComandoSql CondizioneFiltro(const TFiltroAziendaPrezziario &filtro);
// Services: company (and Codice as company), service, date range, invoice, invoicing state, signer pattern.
ComandoSql CondizioneFiltro(const TFiltroAziendaServizi &filtro);
// Inspections: company, site, year, day, date range, invoice, invoicing state.
ComandoSql CondizioneFiltro(const TFiltroAziendaSopralluogo &filtro);
// Invoices: company, number, year, date range, payment state.
ComandoSql CondizioneFiltro(const TFiltroAziendaFatt &filtro);
// Billing contacts: COD_REF and NOM_REF.
ComandoSql CondizioneFiltro(const TFiltroReferente &filtro);
// Departments: code, exact name, company, site, list of sites.
ComandoSql CondizioneFiltro(const TFiltroReparto &filtro);
// Department job roles: department, company, job role.
ComandoSql CondizioneFiltro(const TFiltroRepMansioni &filtro);
// Department programme: department, job role, exam, periodicity, company.
ComandoSql CondizioneFiltro(const TFiltroRepManPrgSrvSan &filtro);
// Department risks: department, job role, risk, company.
ComandoSql CondizioneFiltro(const TFiltroRepManRis &filtro);
// Department vaccinations: department, job role, vaccine letter, obligation letter.
ComandoSql CondizioneFiltro(const TFiltroRepManVac &filtro);

} // namespace vorkan::core
