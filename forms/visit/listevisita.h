#pragma once

// What the visit window holds of an open visit besides the visit record: one list per
// exam module and per sub-record table, the programme, the blood and urine exams and the
// main diagnoses. The window, its page behaviours, its field maps and its save all work
// on these lists; nothing in them is written until the save.

#include "core/base/esito.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QStringList>

#include <array>
#include <memory>

namespace vorkan::forms {

// The one-row sub-records that are not exam modules: member, list class, record class.
#define VORKAN_RIGHE_UNICHE_VISITA(X)                                                                                  \
    X(AnamPer, TRL_Vis_Anam_Per, TR_Vis_Anam_Per)                                                                      \
    X(Invalidita, TRL_Vis_Invalidita, TR_Vis_Invalidita)                                                               \
    X(Normopatologia, TRL_Vis_Normopatologia, TR_Vis_Normopatologia)                                                   \
    X(AnamPat, TRL_Vis_Anam_Pat, TR_Vis_Anam_Pat)                                                                      \
    X(AnamFam, TRL_Vis_Anam_Fam, TR_Vis_Anam_Fam)                                                                      \
    X(EsaInt, TRL_Vis_Esa_Int, TR_Vis_Esa_Int)                                                                         \
    X(ToxAlc, TRL_Vis_Tox_Alc, TR_Vis_Tox_Alc)                                                                         \
    X(RieTra, TRL_Vis_Rie_Tra, TR_Vis_Rie_Tra)                                                                         \
    X(RadIon, TRL_Vis_RadIon, TR_Vis_RadIon)

// The many-row sub-records: member and list class.
#define VORKAN_RIGHE_MULTIPLE_VISITA(X)                                                                                \
    X(Rischi, TRL_Vis_Rischio)                                                                                         \
    X(Protezioni, TRL_Vis_Protezione)                                                                                  \
    X(Cancerogeni, TRL_Vis_Cancerogeni)                                                                                \
    X(Allergie, TRL_Vis_Allergie)                                                                                      \
    X(SostanzeStupefacenti, TRL_Vis_Sostanza_Stupefacente)                                                             \
    X(Vaccinazioni, TRL_Vis_Vaccinazione)                                                                              \
    X(MalattieProfessionali, TRL_Vis_Mal_Pro)                                                                          \
    X(LavoriPrecedenti, TRL_Vis_Lav_Prec)                                                                              \
    X(Infortuni, TRL_Vis_Infortunio)                                                                                   \
    X(PrgSrvSan, TRL_Vis_Prg_Srv_San)

class ListeVisita
{
public:
    // Every list created empty, on the database (nullptr: the data module's): the state of
    // a visit that is not stored, whose lists are never read.
    explicit ListeVisita(core::Database *db = nullptr);
    ~ListeVisita();
    ListeVisita(const ListeVisita &) = delete;
    ListeVisita &operator=(const ListeVisita &) = delete;

    // Loads the lists of the stored visit of the company. Every one-row list then holds a
    // current record whatever the visit's exam: its row, or a new record (state 1) with the
    // visit's and the company's codes when the visit has none, which the save inserts. A
    // one-row table holding several rows of the visit keeps its first row in state 0 (the
    // save writes nothing for it) and appends the list's error, naming the table and the
    // visit, to avvisi. A list that cannot be read fails the whole load, with a message
    // naming the table and the visit and the database's text as details: a window on
    // lists that did not load would store them back empty.
    [[nodiscard]] core::Esito Carica(int codiceVisita, int codiceAzienda, QStringList &avvisi);
    // Whether Carica succeeded.
    bool Caricate() const { return m_caricate; }

    // An exam module's list and its current record; nullptr for a kind not registered and
    // while the lists are not loaded (the registry makes a module's list by reading it).
    core::TMyRecordList *ListaModulo(records::ModuloEsame modulo) const;
    core::TMyRecord *Modulo(records::ModuloEsame modulo) const;
    template<records::ModuloEsame M> typename records::ClasseModuloEsame<M>::Tipo *Modulo() const
    {
        using R = typename records::ClasseModuloEsame<M>::Tipo;
        const records::OperazioniModuloEsame *op = records::OperazioniModulo(M);
        core::TMyRecord *r = Modulo(M);
        return op && r ? static_cast<R *>(op->comeClasse(r)) : nullptr;
    }

    // The module's current record; a module without one gets a new record (state 1) with
    // the visit's and the company's codes, which the save inserts (a visit not stored has no
    // module lists until then). nullptr for a kind not registered.
    core::TMyRecord *AssicuraModulo(records::ModuloEsame modulo, int codiceVisita, int codiceAzienda);

    // The one-row sub-records: the list, and its current record (nullptr while not loaded).
#define VORKAN_ACCESSORI_RIGA_UNICA(nome, lista, record)                                                               \
    records::lista &Lista##nome() const { return *m_##nome; }                                                          \
    records::record *nome() const;
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_ACCESSORI_RIGA_UNICA)
#undef VORKAN_ACCESSORI_RIGA_UNICA

    // The many-row sub-records.
#define VORKAN_ACCESSORI_RIGHE(nome, lista)                                                                            \
    records::lista &nome() const { return *m_##nome; }
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_ACCESSORI_RIGHE)
#undef VORKAN_ACCESSORI_RIGHE
    // The blood and urine exams (VIS_ESAUS) and the main diagnoses (VIS_DIA_PRI, one text each).
    records::TRL_Vis_Esaus &EsamiUrineSangue() const { return *m_esamiUrineSangue; }
    QStringList &DiagnosiPrincipali() { return m_diagnosiPrincipali; }
    const QStringList &DiagnosiPrincipali() const { return m_diagnosiPrincipali; }

    core::Database *GetDatabase() const { return m_db; }

private:
    core::Esito caricaTutte(int codiceVisita, int codiceAzienda, QStringList &avvisi);

    core::Database *m_db;
    bool m_caricate = false;
    std::array<std::unique_ptr<core::TMyRecordList>, records::NumeroModuliEsame> m_moduli;
#define VORKAN_MEMBRO_RIGA_UNICA(nome, lista, record) std::unique_ptr<records::lista> m_##nome;
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_MEMBRO_RIGA_UNICA)
#undef VORKAN_MEMBRO_RIGA_UNICA
#define VORKAN_MEMBRO_RIGHE(nome, lista) std::unique_ptr<records::lista> m_##nome;
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_MEMBRO_RIGHE)
#undef VORKAN_MEMBRO_RIGHE
    std::unique_ptr<records::TRL_Vis_Esaus> m_esamiUrineSangue;
    QStringList m_diagnosiPrincipali;
};

} // namespace vorkan::forms
