#pragma once

#include "services/protocolli.h"

#include <QDate>
#include <QList>
#include <QStringList>

// The department's protocol of a job role handed down to its employees, and the change of
// job role of a set of employees. Each employee is written in one unit of work of his own:
// a failure rolls that employee back and the others go on.
namespace vorkan::services {

struct EsitoCopiaProtocollo {
    int dipendenti = 0;     // the employees of the department
    QStringList rapporto;   // one line per visit changed
    QStringList falliti;    // one line per employee rolled back: name and reason
};

// The department's stored rows of the job role written to its employees in service at the
// date: those holding the job role alone (main one, no second) get its rows and the latest
// visit of each exam brought to the row's periodicity; those with further job roles, one
// of them the given one, get the merge of all of theirs, and no visit changes.
EsitoCopiaProtocollo CopiaProtocolloDipendentiReparto(int azienda, int reparto, int mansione, const QDate &oggi,
                                                      Database *db = nullptr);

// One new employee gets the department's stored rows of the job role (programme, risks,
// vaccinations) with nothing else changed; runs inside the caller's unit of work, where a
// row that cannot be saved is left out and the others stay. Gives one line per row left
// out, naming it with the reason, or the reason alone when the department's rows cannot be
// read (nothing written); empty when every row was copied.
QStringList CopiaProtocolloMansione(int dipendente, int mansione, int reparto, Database *db = nullptr);

// The employees' change of job role from the date.
struct RichiestaCambioMansione {
    QList<int> dipendenti;
    int azienda = 0;
    int reparto = 0;
    int mansione = 0;
    QDate data;
    bool cambiaProtocollo = true;
};

struct EsitoCambioMansione {
    QStringList giaPresenti; // employees who have a history row on that date already
    QStringList falliti;     // employees rolled back: name and reason
};

// Rows of the job role's protocol: the department's stored ones plus the job role's own.
// -1 when they cannot be read.
int ContaProtocolloMansione(int reparto, int mansione, Database *db = nullptr);

EsitoCambioMansione CambiaMansioneDipendenti(const RichiestaCambioMansione &richiesta, Database *db = nullptr);

} // namespace vorkan::services
