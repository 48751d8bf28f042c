#pragma once

// The exam-module registry: what each exam module of a visit (audiometry, spirometry, the
// vision, vestibular and drug tests, the statutory outcomes, the questionnaires) gives the
// visit record, which hands the module's record out, copies it and deletes it with the
// visit and has it write and read its XML. The module records live in a higher layer and
// register once, at program start; the visit has no record of a kind not registered.

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_visita.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Audio;
class TR_Vis_Spiro;
class TR_Vis_Titmus;
class TR_Vis_Test_Droghe;
class TR_Vis_VisMed_Droghe;
class TR_Vis_Esiti_All3b;
class TR_Vis_Audit;
class TR_Vis_Dis_Nasali;
class TR_Vis_Visiotest;
class TR_Vis_Questionario_VDT;
class TR_Vis_Rachide;
class TR_Vis_Arti_Superiori;
class TR_Vis_Questionario_AGE;
class TR_Vis_Vestibolare;
class TR_Vis_QueLavNot;
class TR_Vis_QueMusSch;
class TR_Vis_MatriceWest;
class TR_Vis_Sonno_Osas;
class TR_Vis_Ceca;
class TR_Vis_Covid;

// The module kinds, each with its record class, in the order in which the visit lists its
// one-row members.
#define VORKAN_MODULI_ESAME(X)                                                                                         \
    X(Audio, TR_Vis_Audio)                                                                                             \
    X(Spiro, TR_Vis_Spiro)                                                                                             \
    X(Titmus, TR_Vis_Titmus)                                                                                           \
    X(TestDroghe, TR_Vis_Test_Droghe)                                                                                  \
    X(VisMedDroghe, TR_Vis_VisMed_Droghe)                                                                              \
    X(EsitiAll3b, TR_Vis_Esiti_All3b)                                                                                  \
    X(Audit, TR_Vis_Audit)                                                                                             \
    X(DisNasali, TR_Vis_Dis_Nasali)                                                                                    \
    X(Visiotest, TR_Vis_Visiotest)                                                                                     \
    X(QuestionarioVDT, TR_Vis_Questionario_VDT)                                                                        \
    X(Rachide, TR_Vis_Rachide)                                                                                         \
    X(ArtiSuperiori, TR_Vis_Arti_Superiori)                                                                            \
    X(QuestionarioAGE, TR_Vis_Questionario_AGE)                                                                        \
    X(Vestibolare, TR_Vis_Vestibolare)                                                                                 \
    X(QueLavNot, TR_Vis_QueLavNot)                                                                                     \
    X(QueMusSch, TR_Vis_QueMusSch)                                                                                     \
    X(MatriceWest, TR_Vis_MatriceWest)                                                                                 \
    X(SonnoOsas, TR_Vis_Sonno_Osas)                                                                                    \
    X(Ceca, TR_Vis_Ceca)                                                                                               \
    X(Covid, TR_Vis_Covid)

enum class ModuloEsame : int {
#define VORKAN_ENUM_MODULO(modulo, classe) modulo,
    VORKAN_MODULI_ESAME(VORKAN_ENUM_MODULO)
#undef VORKAN_ENUM_MODULO
};
inline constexpr int NumeroModuliEsame = int(ModuloEsame::Covid) + 1;

// The record class of a kind.
template<ModuloEsame M> struct ClasseModuloEsame;
#define VORKAN_CLASSE_MODULO(modulo, classe)                                                                           \
    template<> struct ClasseModuloEsame<ModuloEsame::modulo> {                                                         \
        using Tipo = classe;                                                                                           \
    };
VORKAN_MODULI_ESAME(VORKAN_CLASSE_MODULO)
#undef VORKAN_CLASSE_MODULO

// What a module kind gives the visit. Every record these operations make or take is of the
// kind's record class; a module has at most one row per visit, keyed by the visit
// (COD_VIS) and the company (COD_AZI).
struct OperazioniModuloEsame {
    // The module's table.
    QString tabella;
    // A new record in the state, on the database (nullptr: the data module's), with its
    // constructor's defaults: the empty record of a visit that has no row of the module.
    std::function<std::unique_ptr<core::TMyRecord>(core::TStatoRecord, core::Database *)> creaVuoto;
    // A new record (state 1) with every column of the source, saved as a new row.
    std::function<std::unique_ptr<core::TMyRecord>(const core::TMyRecord &sorgente, core::Database *)> copia;
    // Sets the record's COD_VIS and COD_AZI (its columns, not its key lines).
    std::function<void(core::TMyRecord &, int codiceVisita, int codiceAzienda)> impostaVisita;
    // The module's rows of the filter's visit and company, as the module list's
    // CaricaPerVisita loads them: exactly one with esattamenteUno, else at least one; none
    // otherwise, with the reason as the list's last error when the read failed.
    std::function<std::unique_ptr<core::TMyRecordList>(core::Database *, const core::TFiltroVisita &,
                                                       bool esattamenteUno)>
        caricaPerVisita;
    // For a module with rows elsewhere than its table: deletes every row of the visits
    // (codes of one company), in the unit of work of the database when one is open; true
    // also when there was none, false with the reason. None: the visit's delete removes
    // the rows of the module's table with those of the visit's other tables.
    std::function<bool(core::Database *, int codiceAzienda, const QList<int> &codiciVisita, QString &errore)>
        cancellaPerVisite;
    // The measured values cleared (a copy that does not carry them); none for most modules.
    std::function<void(core::TMyRecord &)> azzeraValori;
    // The record's children added to the given element, and a new record (state 1) of the
    // company and visit read from an element's children: nothing, with the reason in
    // `errore`, when the element cannot be read (the import then writes nothing of the
    // visit). None for a module that does not travel in the visit's XML.
    std::function<void(core::TMyRecord &, const pugi::xml_node &)> scriviXML;
    std::function<std::unique_ptr<core::TMyRecord>(const pugi::xml_node &, int codiceAzienda, int codiceVisita,
                                                   core::Database *, QString &errore)>
        leggiXML;
    // Copies into the stored record (first) the incoming one's differing values, a log line
    // each; 2 when something was copied, 1 otherwise. Set with the XML pair where the
    // record class has ConfrontaImportazione.
    std::function<int(core::TMyRecord &memorizzato, const core::TMyRecord &importato, QStringList *log)> confronta;
    // The record as a pointer to the kind's record class (set by RegistraModuloEsame).
    std::function<void *(core::TMyRecord *)> comeClasse;
};

namespace dettaglio {
void RegistraModulo(ModuloEsame modulo, OperazioniModuloEsame operazioni);
} // namespace dettaglio

// Registers (or replaces) the operations of kind M, whose records are of its record class.
template<ModuloEsame M> void RegistraModuloEsame(OperazioniModuloEsame operazioni)
{
    using R = typename ClasseModuloEsame<M>::Tipo;
    operazioni.comeClasse = [](core::TMyRecord *r) -> void * { return dynamic_cast<R *>(r); };
    dettaglio::RegistraModulo(M, std::move(operazioni));
}
// Forgets the kind's registration (tests).
void RimuoviModuloEsame(ModuloEsame modulo);
// The kind's operations; nullptr when it is not registered.
const OperazioniModuloEsame *OperazioniModulo(ModuloEsame modulo);

// The operations of kind M from the usual members of its record class R (the constructor
// (state, database), CreaCopia, SetCOD_VIS and SetCOD_AZI) and of its list L
// (CaricaPerVisita (filter, exactly-one flag)); its rows are those of its table.
// No XML and no clearing: ImpostaXmlModulo adds the first, the caller the second.
template<ModuloEsame M, class L> OperazioniModuloEsame OperazioniModuloStandard()
{
    using R = typename ClasseModuloEsame<M>::Tipo;
    OperazioniModuloEsame op;
    op.tabella = R(core::tstrNessuno).GetTabella();
    op.creaVuoto = [](core::TStatoRecord stato, core::Database *db) -> std::unique_ptr<core::TMyRecord> {
        return std::make_unique<R>(stato, db);
    };
    op.copia = [](const core::TMyRecord &sorgente, core::Database *db) -> std::unique_ptr<core::TMyRecord> {
        auto r = std::make_unique<R>(core::tstrInsert, db);
        r->CreaCopia(sorgente);
        return r;
    };
    op.impostaVisita = [](core::TMyRecord &r, int codiceVisita, int codiceAzienda) {
        static_cast<R &>(r).SetCOD_VIS(codiceVisita);
        static_cast<R &>(r).SetCOD_AZI(codiceAzienda);
    };
    op.caricaPerVisita = [](core::Database *db, const core::TFiltroVisita &filtro,
                            bool esattamenteUno) -> std::unique_ptr<core::TMyRecordList> {
        auto lista = std::make_unique<L>(db);
        (void)lista->CaricaPerVisita(filtro, esattamenteUno); // the rows, or the reason as last error
        return lista;
    };
    return op;
}

// Adds the XML pair from the record class's members ScriviXML (element) and the static
// LeggiXML (element, company, visit, database, and the error text where the class's read
// can fail), and the merge of an incoming row from its ConfrontaImportazione. Where it is
// used <pugixml.hpp> must be included.
template<ModuloEsame M> void ImpostaXmlModulo(OperazioniModuloEsame &op)
{
    using R = typename ClasseModuloEsame<M>::Tipo;
    op.scriviXML = [](core::TMyRecord &r, const pugi::xml_node &nodo) { static_cast<R &>(r).ScriviXML(nodo); };
    op.leggiXML = [](const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita, core::Database *db,
                     QString &errore) -> std::unique_ptr<core::TMyRecord> {
        if constexpr (requires { R::LeggiXML(nodo, codiceAzienda, codiceVisita, db, errore); })
            return R::LeggiXML(nodo, codiceAzienda, codiceVisita, db, errore);
        else
            return R::LeggiXML(nodo, codiceAzienda, codiceVisita, db);
    };
    if constexpr (requires(R &r, const R &i, QStringList *log) { r.ConfrontaImportazione(i, log); })
        op.confronta = [](core::TMyRecord &memorizzato, const core::TMyRecord &importato, QStringList *log) {
            return static_cast<R &>(memorizzato).ConfrontaImportazione(static_cast<const R &>(importato), log);
        };
}

} // namespace vorkan::records
