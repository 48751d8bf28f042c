/*
 * Loads and holds the records around one visit, so that each table with one row per visit ends up
 * with a record the rest of the window can use. Carica opens a read scope and caricaTutte works
 * inside it: first the one-row tables in the order of kOrdineLettura, then the many-row lists, the
 * main diagnoses and the urine and blood exams. Both kinds of one-row table are reduced to a
 * RigaUnicaDaCaricare, so caricaRigaUnica alone decides between stored row, new record, warning
 * and failure. The first failure ends the load, and m_caricate turns true only after the last
 * list. The accessors at the end read the same lists, and AssicuraModulo can add a missing module
 * record without a load.
 */
#include "forms/visit/listevisita.h"

#include "core/db/database.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/registro.h"

#include <functional>
#include <type_traits>

namespace vorkan::forms {

namespace {

using core::TMyRecordList;

// One one-row table of the visit: how its list is read (into the list it returns) and how
// the empty record of a visit without a row is made.
struct RigaUnicaDaCaricare {
    QString tabella;
    // With true the loader expects exactly one row, with false it accepts any number. The returned
    // pointer is not owned by the caller, and for an exam module it is valid only until the next
    // call, which replaces the list.
    std::function<TMyRecordList *(bool esattamenteUno)> carica;
    std::function<std::unique_ptr<core::TMyRecord>()> nuova;
};

// The one place where a failed read becomes a result: the log and the user's message both name the
// table and the visit, while motivo travels along as the details.
core::Esito listaNonLetta(const QString &tabella, int codiceVisita, const QString &motivo)
{
    qCWarning(registroVisita).noquote() << tabella << "of visit" << codiceVisita << "not read:" << motivo;
    return core::Esito::fallito(u"Impossibile leggere la tabella %1 della visita %2: la visita non viene aperta."_qs
                                    .arg(tabella, QString::number(codiceVisita)),
                                motivo);
}

// Decides by count and error text, not by a return value. One row is taken as it is; no row and no
// error gives a new record; an error leads to a second read, where two or more rows become a
// warning and anything else a failure. On success the list holds exactly one record.
core::Esito caricaRigaUnica(const RigaUnicaDaCaricare &r, int codiceVisita, QStringList &avvisi)
{
    TMyRecordList *lista = r.carica(true);
    if (lista->Conta() == 1)
        return core::Esito::riuscito();
    const QString errore = lista->GetUltimoErrore();
    if (errore.isEmpty()) {
        // No row is the normal case of a visit without this exam. Primo makes the added record the
        // current one.
        lista->Svuota();
        lista->Aggiungi(r.nuova());
        lista->Primo();
        return core::Esito::riuscito();
    }
    // Several rows, or a read that failed: reading them all tells which.
    lista = r.carica(false);
    if (lista->Conta() > 1) {
        qCWarning(registroVisita).noquote() << errore;
        avvisi << errore;
        // The first row is shown; in state 0 the save leaves the table as it is.
        std::vector<std::unique_ptr<core::ElementoLista>> righe = lista->Rilascia();
        // Rilascia passes the rows' ownership to righe. With three rows, the first goes back into
        // the list and the other two are destroyed with righe on return; the stored rows are not
        // touched.
        static_cast<core::TMyRecord *>(righe.front().get())->SetStato(core::tstrNessuno);
        lista->Aggiungi(std::move(righe.front()));
        lista->Primo();
        return core::Esito::riuscito();
    }
    // Reached when the second read finds no more than one row. Its own error is the fresher
    // reason; if it has none, the first read's error is reported, so the failure never lacks a
    // text.
    return listaNonLetta(r.tabella, codiceVisita, lista->GetUltimoErrore().isEmpty() ? errore : lista->GetUltimoErrore());
}

// A record of the class with the visit's codes, in the insert state.
template<class R> std::unique_ptr<core::TMyRecord> nuovaRigaVisita(core::Database *db, int visita, int azienda)
{
    auto r = std::make_unique<R>(core::tstrInsert, db);
    r->SetCOD_VIS(visita);
    r->SetCOD_AZI(azienda);
    return r;
}

// Builds a temporary record just to ask for its table name, which keeps the names in the record
// classes instead of repeating them here.
template<class R> QString tabellaRecord(core::Database *db) { return R(core::tstrNessuno, db).GetTabella(); }

// The one-row records of the window that the exam-module registry does not hand out, by
// kind; the modules are interleaved with them in this order of reading.
enum class RigaPropria { AnamPer, Invalidita, Normopatologia, AnamPat, AnamFam, EsaInt, ToxAlc, RieTra, RadIon };

// One step of the reading order. modulo tells which of the other two fields counts; the other one
// holds a filler that must not be read.
struct PassoLettura {
    bool modulo;
    records::ModuloEsame tipoModulo;
    RigaPropria propria;
};

// AnamPer here, and Audio in Pro below, are only the fillers for the field that does not apply.
constexpr PassoLettura Mod(records::ModuloEsame m) { return {true, m, RigaPropria::AnamPer}; }
constexpr PassoLettura Pro(RigaPropria p) { return {false, records::ModuloEsame::Audio, p}; }

using records::ModuloEsame;
// A one-row table is loaded only if it has an entry here, so a new RigaPropria or exam module must
// be added to this table too. The order also sets the order of the warnings in avvisi and which of
// several failures is reported, since the first one stops the load.
constexpr PassoLettura kOrdineLettura[] = {
    Mod(ModuloEsame::EsitiAll3b),      Mod(ModuloEsame::DisNasali),      Mod(ModuloEsame::QuestionarioVDT),
    Mod(ModuloEsame::Audit),           Mod(ModuloEsame::TestDroghe),     Mod(ModuloEsame::VisMedDroghe),
    Mod(ModuloEsame::Titmus),          Mod(ModuloEsame::Visiotest),      Mod(ModuloEsame::Rachide),
    Mod(ModuloEsame::ArtiSuperiori),   Mod(ModuloEsame::QuestionarioAGE), Mod(ModuloEsame::Vestibolare),
    Mod(ModuloEsame::QueLavNot),       Mod(ModuloEsame::QueMusSch),      Mod(ModuloEsame::MatriceWest),
    Pro(RigaPropria::RadIon),          Mod(ModuloEsame::SonnoOsas),      Pro(RigaPropria::RieTra),
    Mod(ModuloEsame::Ceca),            Mod(ModuloEsame::Covid),          Mod(ModuloEsame::Audio),
    Mod(ModuloEsame::Spiro),           Pro(RigaPropria::AnamPer),        Pro(RigaPropria::Invalidita),
    Pro(RigaPropria::Normopatologia),  Pro(RigaPropria::AnamPat),        Pro(RigaPropria::AnamFam),
    Pro(RigaPropria::EsaInt),          Pro(RigaPropria::ToxAlc),
};

} // namespace

// Creates the one-row and many-row lists, so their accessors can dereference them before any load.
// The slots of m_moduli stay null.
ListeVisita::ListeVisita(core::Database *db)
    : m_db(db)
{
// The variadic tail lets the same macro serve both tables: the one-row entries pass a third
// argument, the record class, and the many-row entries do not.
#define VORKAN_CREA(nome, lista, ...) m_##nome = std::make_unique<records::lista>(m_db);
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_CREA)
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_CREA)
#undef VORKAN_CREA
    m_esamiUrineSangue = std::make_unique<records::TRL_Vis_Esaus>(m_db);
}

ListeVisita::~ListeVisita() = default;

core::Esito ListeVisita::Carica(int codiceVisita, int codiceAzienda, QStringList &avvisi)
{
    // Every list in one transaction (a short one for each of the 41 tables was much of the
    // time): the caller's unit of work, else the read transaction of the caller's read scope
    // (the window's opening), else one of this scope's own.
    const core::AmbitoLettura lettura(m_db);
    return caricaTutte(codiceVisita, codiceAzienda, avvisi);
}

// Must run inside the read scope opened by Carica. After a failure the lists read so far keep
// their new content and avvisi may already have entries, so only m_caricate tells whether the
// whole set is usable.
core::Esito ListeVisita::caricaTutte(int codiceVisita, int codiceAzienda, QStringList &avvisi)
{
    // Cleared first, so that every early return below leaves the lists marked as not loaded, even
    // after an earlier successful load.
    m_caricate = false;
    core::TFiltroVisita filtro;
    filtro.SetCodice(codiceVisita);
    filtro.SetCOD_AZI(codiceAzienda);

    // The one-row records own, each read by its list's loader.
    const auto propria = [&](RigaPropria p) -> RigaUnicaDaCaricare {
        core::Database *db = m_db;
        switch (p) {
// The loader's result is discarded on purpose, because caricaRigaUnica judges by the list's count
// and error. The lambdas hold filtro by reference, so the returned value must not outlive this
// call. The method is a parameter because ToxAlc loads through Carica and the others through
// CaricaPerVisita.
#define VORKAN_PROPRIA(nome, lista, record, metodo)                                                                    \
    case RigaPropria::nome:                                                                                            \
        return {tabellaRecord<records::record>(db),                                                                    \
                [this, &filtro](bool uno) -> TMyRecordList * {                                                         \
                    (void)m_##nome->metodo(filtro, uno);                                                               \
                    return m_##nome.get();                                                                             \
                },                                                                                                     \
                [db, codiceVisita, codiceAzienda] {                                                                    \
                    return nuovaRigaVisita<records::record>(db, codiceVisita, codiceAzienda);                          \
                }};
            VORKAN_PROPRIA(AnamPer, TRL_Vis_Anam_Per, TR_Vis_Anam_Per, CaricaPerVisita)
            VORKAN_PROPRIA(Invalidita, TRL_Vis_Invalidita, TR_Vis_Invalidita, CaricaPerVisita)
            VORKAN_PROPRIA(Normopatologia, TRL_Vis_Normopatologia, TR_Vis_Normopatologia, CaricaPerVisita)
            VORKAN_PROPRIA(AnamPat, TRL_Vis_Anam_Pat, TR_Vis_Anam_Pat, CaricaPerVisita)
            VORKAN_PROPRIA(AnamFam, TRL_Vis_Anam_Fam, TR_Vis_Anam_Fam, CaricaPerVisita)
            VORKAN_PROPRIA(EsaInt, TRL_Vis_Esa_Int, TR_Vis_Esa_Int, CaricaPerVisita)
            VORKAN_PROPRIA(ToxAlc, TRL_Vis_Tox_Alc, TR_Vis_Tox_Alc, Carica)
            VORKAN_PROPRIA(RieTra, TRL_Vis_Rie_Tra, TR_Vis_Rie_Tra, CaricaPerVisita)
            VORKAN_PROPRIA(RadIon, TRL_Vis_RadIon, TR_Vis_RadIon, CaricaPerVisita)
#undef VORKAN_PROPRIA
        }
        // Every enumerator has its case above; this return only closes the function for a value
        // outside them.
        return {};
    };
    // An exam module through the registry, whose loader makes a new list each time.
    const auto modulo = [&](ModuloEsame m, const records::OperazioniModuloEsame &op) -> RigaUnicaDaCaricare {
        core::Database *db = m_db;
        // A reference to the slot, not a copy of its pointer: the loader below stores the new list
        // straight into the member.
        std::unique_ptr<TMyRecordList> &lista = m_moduli[size_t(m)];
        return {op.tabella,
                [&lista, &op, db, &filtro](bool uno) {
                    // The assignment destroys the list of the previous read. That is why
                    // caricaRigaUnica takes the returned pointer again after its second read.
                    lista = op.caricaPerVisita(db, filtro, uno);
                    return lista.get();
                },
                [&op, db, codiceVisita, codiceAzienda] {
                    std::unique_ptr<core::TMyRecord> r = op.creaVuoto(core::tstrInsert, db);
                    op.impostaVisita(*r, codiceVisita, codiceAzienda);
                    return r;
                }};
    };

    for (const PassoLettura &passo : kOrdineLettura) {
        RigaUnicaDaCaricare riga;
        if (passo.modulo) {
            const records::OperazioniModuloEsame *op = records::OperazioniModulo(passo.tipoModulo);
            if (!op) {
                // An unregistered module is logged and skipped, not treated as a failure; the load
                // goes on with the next step.
                qCWarning(registroVisita) << "exam module" << int(passo.tipoModulo) << "not registered";
                continue;
            }
            riga = modulo(passo.tipoModulo, *op);
        } else {
            riga = propria(passo.propria);
        }
        if (core::Esito e = caricaRigaUnica(riga, codiceVisita, avvisi); !e)
            return e;
    }

    // The many-row lists: no row is no failure.
#define VORKAN_LEGGI_RIGHE(nome, lista)                                                                                \
    if (!m_##nome->CaricaPerVisita(filtro, false) && !m_##nome->GetUltimoErrore().isEmpty())                           \
        return listaNonLetta(tabellaRecord<std::remove_pointer_t<decltype(m_##nome->Elemento(0))>>(m_db),           \
                             codiceVisita, m_##nome->GetUltimoErrore());
    // A false result alone is not enough to fail, as it may just mean no rows; the error text must
    // be there as well. The table name comes from the element type of the list, through a decltype
    // that is never evaluated.
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_LEGGI_RIGHE)
#undef VORKAN_LEGGI_RIGHE

    m_diagnosiPrincipali.clear();
    // With a code of zero or less the diagnoses are not queried and stay empty. Otherwise only the
    // texts are kept: the record list is local and ends with this block.
    if (codiceVisita > 0) {
        records::TRL_Vis_Dia_Pri diagnosi(m_db);
        if (!diagnosi.CaricaPerVisita(filtro, {}, false) && !diagnosi.GetUltimoErrore().isEmpty())
            return listaNonLetta(tabellaRecord<records::TR_Vis_Dia_Pri>(m_db), codiceVisita,
                                 diagnosi.GetUltimoErrore());
        for (int i = 0; i < diagnosi.Conta(); ++i)
            m_diagnosiPrincipali << diagnosi.Elemento(i)->GetDIA_PRI();
    }
    if (!m_esamiUrineSangue->Carica(filtro, false) && !m_esamiUrineSangue->GetUltimoErrore().isEmpty())
        return listaNonLetta(tabellaRecord<records::TR_Vis_Esaus>(m_db), codiceVisita,
                             m_esamiUrineSangue->GetUltimoErrore());
    m_caricate = true;
    return core::Esito::riuscito();
}

// The list remains owned by this object, and a later Carica replaces it, so the pointer should not
// be kept across a load.
TMyRecordList *ListeVisita::ListaModulo(ModuloEsame modulo) const { return m_moduli[size_t(modulo)].get(); }

core::TMyRecord *ListeVisita::Modulo(ModuloEsame modulo) const
{
    // Takes the first element, not the list's cursor; after a load the two agree, because a module
    // list then holds a single record.
    const TMyRecordList *lista = ListaModulo(modulo);
    return lista && lista->Conta() ? static_cast<core::TMyRecord *>(lista->Elemento(0)) : nullptr;
}

// Can be called repeatedly: the first call on an empty module adds the record, the next ones
// return that same record. The codes are used only when a record is created, so an existing one
// keeps its own.
core::TMyRecord *ListeVisita::AssicuraModulo(ModuloEsame modulo, int codiceVisita, int codiceAzienda)
{
    const records::OperazioniModuloEsame *op = records::OperazioniModulo(modulo);
    if (!op)
        return nullptr;
    std::unique_ptr<TMyRecordList> &lista = m_moduli[size_t(modulo)];
    // The slot is still null if no load has filled it. A plain TMyRecordList is enough, since the
    // registry's creaVuoto supplies a record of the right class.
    if (!lista)
        lista = std::make_unique<TMyRecordList>(m_db);
    if (lista->Conta() == 0) {
        std::unique_ptr<core::TMyRecord> r = op->creaVuoto(core::tstrInsert, m_db);
        op->impostaVisita(*r, codiceVisita, codiceAzienda);
        lista->Aggiungi(std::move(r));
        lista->Primo();
    }
    return Modulo(modulo);
}

// Defines one getter per one-row table. Before a load the list exists but is empty, hence the null
// result; the returned record belongs to the list.
#define VORKAN_CORRENTE(nome, lista, record)                                                                           \
    records::record *ListeVisita::nome() const { return m_##nome->Conta() ? m_##nome->Elemento(0) : nullptr; }
VORKAN_RIGHE_UNICHE_VISITA(VORKAN_CORRENTE)
#undef VORKAN_CORRENTE

} // namespace vorkan::forms
