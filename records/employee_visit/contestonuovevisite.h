#pragma once

// What a run of many new visits (the visits for a list of employees) reads once instead
// of once a visit.

#include "core/codes/tipitabella.h"
#include "records/company/timbroinblocco.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {

class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;

// Each lookup reads at its first call and answers the later ones with the same values
// from what it read: the deadline months of a periodicity, the exam type, the result
// entry of a text, an employee's job roles at a date, his name for the journal and the
// risks and programme of a department's job role; the
// change stamps of the run's writes follow the portable-copy setting read once. None of
// these is written by the run, except a result entry the creation adds: Annulla forgets
// those once a unit of work that may have added one is undone. Lives for one run on one
// database and thread; nullptr is the data module's database.
class ContestoNuoveVisite
{
public:
    explicit ContestoNuoveVisite(core::Database *db = nullptr);
    ~ContestoNuoveVisite();
    ContestoNuoveVisite(const ContestoNuoveVisite &) = delete;
    ContestoNuoveVisite &operator=(const ContestoNuoveVisite &) = delete;

    // GetMesiScadenza of the code.
    int Mesi(int codiceScadenza);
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
    // Forgets the result entries, which an undone unit of work may have taken back.
    void Annulla();

private:
    core::Database *m_db;
    TimbroInBlocco m_timbro;
    QHash<int, int> m_mesi;
    std::map<int, std::unique_ptr<core::TR_Esame>> m_esami;
    QHash<QString, int> m_risultati;
    std::map<std::tuple<int, int, QDate>, std::array<int, 3>> m_mansioni;
    QHash<int, QString> m_nomi;
    std::map<std::tuple<int, int, int>, std::unique_ptr<TRL_Rep_Man_Ris>> m_rischiReparto;
    std::map<std::tuple<int, int, int>, std::unique_ptr<TRL_Rep_Man_Prg_Srv_San>> m_programmaReparto;
};

} // namespace vorkan::records
