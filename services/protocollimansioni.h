#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QPair>
#include <QSet>

// The job-role protocols (MANSIONI_ESAMI_SCADENZE, MANSIONI_RISCHI, MANSIONI_VACCINAZIONI)
// read, replaced and merged as a whole.
namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;
class TRL_Rep_Man_Vac;
class TR_Rep_Man_Prg_Srv_San;
class TR_Rep_Man_Ris;
class TR_Rep_Man_Vac;
} // namespace vorkan::records

namespace vorkan::services {

struct RigheProtocolloMansione {
    struct Esame {
        int esame = 0;
        int scadenza = 0;
        int tipoVisita = 0;
        bool operator==(const Esame &) const = default;
    };
    QList<Esame> esami;
    QList<int> rischi;
    QList<QPair<int, int>> vaccinazioni; // vaccine code, obligation
    bool Vuoto() const { return esami.isEmpty() && rischi.isEmpty() && vaccinazioni.isEmpty(); }
};

// The three kinds of rows of a protocol, one table each.
enum class TipoRigheMansione { Esami, Rischi, Vaccinazioni };

// The job roles with at least one row in any of the three tables.
core::Esito MansioniConProtocollo(QSet<int> &mansioni, core::Database *db = nullptr);
// The job roles with rows of the kind, in the order of the table's SELECT DISTINCT.
core::Esito MansioniConRighe(TipoRigheMansione tipo, QList<int> &mansioni, core::Database *db = nullptr);
core::Esito CaricaProtocolloMansione(int mansione, RigheProtocolloMansione &righe, core::Database *db = nullptr);
// The job role's rows of the three tables replaced in one unit of work (empty rows: deleted).
core::Esito ScriviProtocolloMansione(int mansione, const RigheProtocolloMansione &righe, core::Database *db = nullptr);
// The rows of one kind of `righe` written for the job role in one unit of work (the lists
// of the other kinds are not read). With sostituisci the job role's stored rows of the kind
// go first. A row whose key (exam, risk, vaccine) the job role holds, or that an earlier
// row of the list has, is left out, as the table's key would refuse it. Any other failure
// undoes the whole: the job role keeps the rows it had.
core::Esito ScriviRigheMansione(int mansione, TipoRigheMansione tipo, const RigheProtocolloMansione &righe,
                                bool sostituisci, core::Database *db = nullptr);
// A department's rows of the job role (those of the lists whose COD_MAN is the job role)
// written to the job-role tables in one unit of work: a row the tables refuse (an exam held
// twice) is named in the outcome's details, one line each, and nothing is kept. The outcome
// fails ("Copia in Utilità eseguita con ERRORI.") when any row was refused.
// The line that names a department row of a job role that could not be written.
QString RigaRepartoNonScritta(records::TR_Rep_Man_Prg_Srv_San &riga);
QString RigaRepartoNonScritta(records::TR_Rep_Man_Ris &riga);
QString RigaRepartoNonScritta(const records::TR_Rep_Man_Vac &riga);
core::Esito CopiaRigheRepartoInMansione(int mansione, const records::TRL_Rep_Man_Prg_Srv_San &programma,
                                        const records::TRL_Rep_Man_Ris &rischi,
                                        const records::TRL_Rep_Man_Vac &vaccinazioni, core::Database *db);
// The union of the sources' protocols: per exam the shorter periodicity (by rank, an
// unranked one by its own code), each risk once, each vaccine once with its first obligation.
// The exam rows carry no visit kind.
core::Esito UnisciProtocolliMansioni(const QList<int> &sorgenti, RigheProtocolloMansione &unione,
                                     core::Database *db = nullptr);

} // namespace vorkan::services
