#pragma once

// What a run of many new visits (the visits for a list of employees) reads once instead
// of once a visit.

#include "core/codes/tipitabella.h"
#include "records/company/timbroinblocco.h"

#include <QDate>
#include <QTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {

class TRL_Dip_Prg_Srv_San;
class TRL_Dip_Ris;
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;

// What a new visit takes of its employee for its risks and programme.
struct ProtocolloDipendente {
    bool trovato = false; // exactly one employee of the code in the company
    int reparto = 0;      // COD_REP
    std::unique_ptr<TRL_Dip_Ris> rischi;
    std::unique_ptr<TRL_Dip_Prg_Srv_San> programma;

    ProtocolloDipendente();
    ~ProtocolloDipendente();
    ProtocolloDipendente(ProtocolloDipendente &&) noexcept;
};

// Each lookup reads at its first call and answers the later ones with the same values
// from what it read: the deadline months of a periodicity, the exam type, the result
// entry of a text, an employee's job roles at a date (from his history read once), his
// name for the journal, his own risks and programme and the risks and programme of a
// department's job role; the change stamps of the run's writes follow the portable-copy
// setting read once. None of these is written by the visits, except a result entry the
// creation adds; a caller that writes an employee's history or protocol in the run tells
// it with Dimentica. What was read inside a unit of work may hold that unit's own writes:
// Annulla forgets it once a unit of work is undone (a failed creation does so itself).
// Lives for one run on one database and thread; nullptr is the data module's database.
class ContestoNuoveVisite
{
public:
    explicit ContestoNuoveVisite(core::Database *db = nullptr);
    ~ContestoNuoveVisite();
    ContestoNuoveVisite(const ContestoNuoveVisite &) = delete;
    ContestoNuoveVisite &operator=(const ContestoNuoveVisite &) = delete;

    // Reads in one statement what Esame, Mesi and DescrizioneRisultato would each read
    // for these codes, leaving out what was read already; a failed read keeps nothing,
    // and the lookups then read one by one.
    void Prevedi(int codiceEsame, int codiceScadenza, const QList<int> &codiciRisultato);
    // GetMesiScadenza of the code.
    int Mesi(int codiceScadenza);
    // The description of the one result entry of the code, read by Prevedi; nullopt when
    // Prevedi did not read it or the code has no single entry (the settings' own lookup
    // then tells what it shows).
    std::optional<QString> DescrizioneRisultato(int codice) const;
    // The exam type of the code as a visit reads it (emptied when no single entry has it).
    const core::TR_Esame &Esame(int codiceEsame);
    // The code TR_Risultati::CercaOInserisci gives the text (its entry found or added);
    // nullopt, with the reason in `errore`, when it gives none.
    std::optional<int> Risultato(const QString &testo, QString &errore);
    // The main and further job roles of the employee's history row valid at the date, as
    // TR_Visita::GetStoricoDipendente gives them (0 without one); nullopt, with the reason
    // in `errore`, when the history cannot be read.
    std::optional<std::array<int, 3>> Mansioni(int dipendente, int azienda, const QDate &data, QString &errore);
    // The employee's name and birth date as the journal of a visit writes them. Throws
    // fb::Error as GetNomeDipendenteDataNascita does; a failed read is not kept.
    QString NomeDipendente(int dipendente);
    // The risks and the programme of the department's job role, as CaricaRischiReparto and
    // CaricaProgrammaReparto give them; a list that could not be read (the reason in its
    // GetUltimoErrore) is read again at the next call.
    const TRL_Rep_Man_Ris &RischiReparto(int reparto, int mansione, int azienda);
    const TRL_Rep_Man_Prg_Srv_San &ProgrammaReparto(int reparto, int mansione, int azienda);
    // The employee of the company with his own risks and programme, as a new visit loads
    // them; nullptr, with the reason in `errore`, when they cannot be read (nothing is
    // kept then).
    const ProtocolloDipendente *Protocollo(int dipendente, int azienda, QString &errore);
    // Forgets what was read of the employee: the run wrote his history or protocol.
    void Dimentica(int dipendente);
    // Forgets the result entries and what was read of the employees, which an undone unit
    // of work may have taken back.
    void Annulla();

private:
    core::Database *m_db;
    TimbroInBlocco m_timbro;
    QHash<int, int> m_mesi;
    std::map<int, std::unique_ptr<core::TR_Esame>> m_esami;
    QHash<QString, int> m_risultati;
    // By code: the description of its single entry, nullopt without one.
    QHash<int, std::optional<QString>> m_descrizioniRisultato;
    // An employee's history in a company: each row's start and its three job roles,
    // latest first.
    struct StoricoMansioni {
        QDate giorno;
        QTime ora;
        std::array<int, 3> mansioni{};
    };
    std::map<std::pair<int, int>, std::vector<StoricoMansioni>> m_storici;
    std::map<std::pair<int, int>, ProtocolloDipendente> m_protocolli;
    QHash<int, QString> m_nomi;
    std::map<std::tuple<int, int, int>, std::unique_ptr<TRL_Rep_Man_Ris>> m_rischiReparto;
    std::map<std::tuple<int, int, int>, std::unique_ptr<TRL_Rep_Man_Prg_Srv_San>> m_programmaReparto;
};

} // namespace vorkan::records
