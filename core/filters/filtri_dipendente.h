#pragma once

#include "core/db/comandosql.h"
#include "core/filters/filtrobase.h"

#include <QDate>
#include <QList>
#include <QString>

// Filters of the employee side: employees, their history and their risks, programme and
// vaccinations. Each builder returns the terms joined with AND, without " WHERE ", and
// an empty statement when no criterion is set.
namespace vorkan::core {

// Employees (DIPENDENTI): Codice is COD_DIP, Descrizione NOM_DIP. The same filter selects
// an employee's history rows (DAT_STO, DataValidita) and sub-records (code and company).
class TFiltroDipendente : public TFiltroBase
{
public:
    TFiltroDipendente() { TFiltroDipendente::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_REP)
    VORKAN_CRITERIO(int, COD_STA)             // the employee's department is on that site
    VORKAN_CRITERIO(QList<int>, ListaCOD_STA) // ... on one of these sites
    VORKAN_CRITERIO(bool, SoloAttivi)         // only employees still working
    VORKAN_CRITERIO(QDate, DAT_NAS)
    VORKAN_CRITERIO(QDate, DAT_SCAD_1V_DA) // first-visit deadline range, employees
    VORKAN_CRITERIO(QDate, DAT_SCAD_1V_A)  // without any visit
    VORKAN_CRITERIO(QString, COD_FIS)
    VORKAN_CRITERIO(QList<int>, ListaCOD_DIP)
    VORKAN_CRITERIO(QString, NOM_DIP_DA) // names from this one on
    VORKAN_CRITERIO(QDate, DAT_STO)      // history: the exact history day
    VORKAN_CRITERIO(QDate, DataValidita) // history: the rows valid on that day

private:
    struct Criteri {
        int COD_AZI = 0;
        int COD_REP = 0;
        int COD_STA = 0;
        QList<int> ListaCOD_STA;
        bool SoloAttivi = false;
        QDate DAT_NAS;
        QDate DAT_SCAD_1V_DA;
        QDate DAT_SCAD_1V_A;
        QString COD_FIS;
        QList<int> ListaCOD_DIP;
        QString NOM_DIP_DA;
        QDate DAT_STO;
        QDate DataValidita;
    } m_criteri;
};

// Finds a row of a loaded employee history (DIP_STORICO): no SQL.
class TFiltroDipStorico : public TFiltroBase
{
public:
    TFiltroDipStorico() { TFiltroDipStorico::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(QDate, DAT_STO)

private:
    struct Criteri {
        int COD_DIP = 0;
        int COD_AZI = 0;
        QDate DAT_STO;
    } m_criteri;
};

// Employee risks (DIP_RIS). Codice is the employee for queries; COD_DIP is the employee
// for searches in a loaded list.
class TFiltroDipendenteRischio : public TFiltroBase
{
public:
    TFiltroDipendenteRischio() { TFiltroDipendenteRischio::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_RIS)

private:
    struct Criteri {
        int COD_DIP = 0;
        int COD_AZI = 0;
        int COD_RIS = 0;
    } m_criteri;
};

// Employee surveillance programme (DIP_PRG_SRV_SAN); Codice and COD_DIP as for risks.
class TFiltroDipendentePSS : public TFiltroBase
{
public:
    TFiltroDipendentePSS() { TFiltroDipendentePSS::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_ESA)
    VORKAN_CRITERIO(int, COD_SCA) // for searches in a loaded list only

private:
    struct Criteri {
        int COD_DIP = 0;
        int COD_AZI = 0;
        int COD_ESA = 0;
        int COD_SCA = 0;
    } m_criteri;
};

// Employee vaccinations (DIP_VAC); Codice and COD_DIP as for risks.
class TFiltroDipendenteVaccinazione : public TFiltroBase
{
public:
    TFiltroDipendenteVaccinazione() { TFiltroDipendenteVaccinazione::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_VAC) // vaccine 1 to 10

private:
    struct Criteri {
        int COD_DIP = 0;
        int COD_AZI = 0;
        int COD_VAC = 0;
    } m_criteri;
};

// Employees (FROM DIPENDENTI): code, name, company, department, site, sites, only working,
// birth day, first-visit deadline, fiscal code, employee list, names from.
ComandoSql CondizioneFiltro(const TFiltroDipendente &filtro);
// Employee history (FROM DIP_STORICO): code, company, history day, rows valid on a day.
ComandoSql CondizioneStoricoDipendente(const TFiltroDipendente &filtro);
// An employee's sub-records (DIP_RIS, DIP_PRG_SRV_SAN, DIP_VAC ...): COD_DIP from Codice, COD_AZI.
ComandoSql CondizioneSottoRecordDipendente(const TFiltroDipendente &filtro);
// Employee risks: Codice as COD_DIP, company, risk.
ComandoSql CondizioneFiltro(const TFiltroDipendenteRischio &filtro);
// Employee programme: Codice as COD_DIP, company, exam.
ComandoSql CondizioneFiltro(const TFiltroDipendentePSS &filtro);
// Employee vaccinations: Codice as COD_DIP, company, vaccine letter.
ComandoSql CondizioneFiltro(const TFiltroDipendenteVaccinazione &filtro);

} // namespace vorkan::core
