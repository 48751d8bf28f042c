#pragma once

#include "core/filters/visibilitavisite.h"

// The rows an export of many employees needs, read together: one statement per table for
// all of them (their history, own risks, programme and vaccinations, visits, the visits'
// sub-records and integrative-exam links, the exam types), where one employee's export
// reads each of them per employee and per visit. Each employee and each visit takes its
// share once, into the lists its accessors fill, so that what it writes is what those
// accessors would have read.

#include "core/codes/tipitabella.h"
#include "core/db/myrecordlist.h"

#include <QHash>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vorkan::records {

class RegoleScadenzaVaccinazioni;
class TR_Visita;

class LetturaInsieme
{
public:
    // The tables read, by the employee's code (the first five) or by the visit's code and
    // company.
    enum class Tabella {
        Storico,
        RischiDipendente,
        ProgrammaDipendente,
        VaccinazioniDipendente,
        Visite,
        Rischi,
        Protezioni,
        Cancerogeni,
        Allergie,
        SostanzeStupefacenti,
        Vaccinazioni,
        MalattieProfessionali,
        LavoriPrecedenti,
        Infortuni,
        Programma,
        DiagnosiPrincipali,
        AnamPer,
        Invalidita,
        Normopatologia,
        AnamPat,
        AnamFam,
    };
    static constexpr int NumeroTabelle = int(Tabella::AnamFam) + 1;
    using Righe = std::vector<std::unique_ptr<core::ElementoLista>>;

    // Reads the rows of the employees (their details with conDettagli, their visits with
    // what the visits write with conVisite). Letta says whether every read went; one that
    // failed leaves the employees to read their own, which tells the failure as they do.
    // The visits are those the visibility shows, as TFiltroVisita gives them.
    LetturaInsieme(core::Database *db, const std::vector<int> &dipendenti, bool conDettagli, bool conVisite,
                   const core::VisibilitaVisite &visibilita);
    ~LetturaInsieme();
    LetturaInsieme(const LetturaInsieme &) = delete;
    LetturaInsieme &operator=(const LetturaInsieme &) = delete;

    bool Letta() const { return m_letta; }
    // Whether the employee is one of the reading, not yet served, read with at least the
    // parts asked for; he is then served.
    bool Servi(int dipendente, bool conDettagli, bool conVisite, const core::VisibilitaVisite &visibilita);
    // IsInstallazioneOffline, read once.
    bool Offline() const { return m_offline; }

    // The rows of the employee (first five tables) or of the visit and company; nothing
    // when the table was not read or the rows were already taken.
    std::optional<Righe> Prendi(Tabella tabella, int codice, int azienda = 0);
    // The rows of the list into it, as a reload would leave it: its rows, no error, the
    // cursor on the first. False, the list untouched, when there are none to take.
    bool Consegna(Tabella tabella, core::TMyRecordList &lista, int codice, int azienda = 0);
    // The entry of the exam type as RileggiVoce reads it; false when the types were not read.
    bool VoceEsame(int codice, core::TR_Esame &voce) const;
    // The codes of VIS_ACC_INT of the visit, in the database's order; nothing when not read.
    std::optional<std::vector<int>> Accertamenti(int visita, int azienda);
    // The vaccines' deadline rules, shared by the vaccinations handed out.
    const std::shared_ptr<RegoleScadenzaVaccinazioni> &RegoleVaccinazioni() const { return m_regole; }

private:
    template<class R, class Chiave>
    bool leggi(Tabella tabella, const QString &nomeTabella, const QString &colonna, const std::vector<int> &codici,
               int azienda, const QString &ordine, Chiave chiave, const std::unordered_set<quint64> &ammesse,
               const core::ComandoSql &condizione = {});
    bool leggiAccertamenti(const std::vector<int> &visite, const std::unordered_set<quint64> &ammesse);

    core::Database *m_db;
    bool m_letta = false;
    bool m_conDettagli = false;
    bool m_conVisite = false;
    core::VisibilitaVisite m_visibilita = core::VisibilitaVisite::Nessuna();
    bool m_offline = false;
    std::unordered_set<int> m_dipendenti;
    std::unordered_set<int> m_serviti;
    struct Letture {
        bool letta = false;
        std::unordered_map<quint64, Righe> righe;
        std::unordered_set<quint64> prese;
    };
    std::array<Letture, NumeroTabelle> m_tabelle;
    std::unique_ptr<core::TRL_Tabelle> m_esami;
    // Per exam code the entry of its only row; nullptr for a code several rows share.
    QHash<int, const core::TR_Tabelle *> m_esamePerCodice;
    std::optional<std::unordered_map<quint64, std::vector<int>>> m_accertamenti;
    std::unordered_set<quint64> m_accertamentiPresi;
    std::shared_ptr<RegoleScadenzaVaccinazioni> m_regole;
};

} // namespace vorkan::records
