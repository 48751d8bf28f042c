#pragma once

// The job-role rows of every department of one company, read at once for an export (five
// queries for the whole company) and handed out by department and job role.

#include "records/company/mansionireparto.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vorkan::records {

class MansioniAzienda
{
public:
    // nullptr is the data module's database.
    MansioniAzienda(int codiceAzienda, core::Database *db);

    // Reads the company's rows of the five tables; false, with the reason in `errore`,
    // when one cannot be read.
    [[nodiscard]] bool Carica(QString &errore);
    int GetCOD_AZI() const { return m_codiceAzienda; }

    // The rows of the department, and of its job role, in the tables' order.
    QList<TR_Rep_Mansioni *> Mansioni(int codiceReparto) const { return m_mansioni.value(codiceReparto); }
    QList<TR_Rep_Man_Prg_Srv_San *> Programma(int codiceReparto, int codiceMansione) const
    {
        return m_programma.value(chiave(codiceReparto, codiceMansione));
    }
    QList<TR_Rep_Man_Ris *> Rischi(int codiceReparto, int codiceMansione) const
    {
        return m_rischi.value(chiave(codiceReparto, codiceMansione));
    }
    QList<TR_Rep_Man_Vac *> Vaccinazioni(int codiceReparto, int codiceMansione) const
    {
        return m_vaccinazioni.value(chiave(codiceReparto, codiceMansione));
    }
    QList<TR_Rep_Man_Des *> Descrizioni(int codiceReparto, int codiceMansione) const
    {
        return m_descrizioni.value(chiave(codiceReparto, codiceMansione));
    }

private:
    static quint64 chiave(int reparto, int mansione) { return (quint64(quint32(reparto)) << 32) | quint32(mansione); }

    int m_codiceAzienda;
    TRL_Rep_Mansioni m_listaMansioni;
    TRL_Rep_Man_Prg_Srv_San m_listaProgramma;
    TRL_Rep_Man_Ris m_listaRischi;
    TRL_Rep_Man_Vac m_listaVaccinazioni;
    TRL_Rep_Man_Des m_listaDescrizioni;
    QHash<int, QList<TR_Rep_Mansioni *>> m_mansioni;
    QHash<quint64, QList<TR_Rep_Man_Prg_Srv_San *>> m_programma;
    QHash<quint64, QList<TR_Rep_Man_Ris *>> m_rischi;
    QHash<quint64, QList<TR_Rep_Man_Vac *>> m_vaccinazioni;
    QHash<quint64, QList<TR_Rep_Man_Des *>> m_descrizioni;
};

} // namespace vorkan::records
