/*
 * Works out, from the exams stored in the database, which quick prints start ticked for a visit
 * and which kind bits describe it. One table ties exam types to print numbers and is read both
 * ways: from a print to its exam type, and from each exam type to its prints. The second path
 * loads the visit, looks for a recent visit of each module's exam type and drops the prints the
 * practice does not pre-tick. A load answers false both when it fails and when it finds nothing,
 * so only the error text, sent to the log, tells the two apart.
 */
#include "shell/start/stampevisita.h"

#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/registro.h"

#include <array>
#include <optional>

namespace vorkan::shell {

using core::FlagEsame;

namespace {

// Unsigned, so that a shift up to 31 is defined; the highest kind used here is 29.
constexpr quint32 Bit(int n) { return quint32(1) << n; }

// An exam module of the pre-ticked prints: the exam type that carries it and every print it
// may add (StampaPrevista picks those of the practice).
struct ModuloStampe {
    std::optional<FlagEsame> flag; // else by description
    const char16_t *descrizione;
    QList<int> stampe;
};

// Row order is the order in which CaricaStampeVisita appends prints. Each print number stands in
// one row only, so the first match in EsameDellaStampa is also the only one.
const std::array<ModuloStampe, 12> &ModuliStampe()
{
    static const std::array<ModuloStampe, 12> moduli = {{
        {FlagEsame::AUDITC, nullptr, {5}},
        {FlagEsame::TEST_DROGHE, nullptr, {8, 9}},
        {FlagEsame::CECA, nullptr, {10}},
        {FlagEsame::QUEST_DIST_NASALI, nullptr, {11}},
        {FlagEsame::QUELAVNOT, nullptr, {12}},
        {FlagEsame::QUEMUSSCH, nullptr, {13}},
        {FlagEsame::VISIOTEST, nullptr, {16}},
        {FlagEsame::QUEST_VDT, nullptr, {14, 15}},
        {FlagEsame::RACHIDE, nullptr, {17}},
        {std::nullopt, u"SPIROMETRIA", {18}},
        {std::nullopt, u"AUDIOMETRIA", {19, 20}},
        {FlagEsame::VESTIBOLARE, nullptr, {21}},
    }};
    return moduli;
}

// A result of 0 may be passed straight on: UltimaVisitaNelTrimestre answers it with 0 without a
// query.
int EsameDelModulo(const ModuloStampe &m, core::Database *db)
{
    return m.flag ? core::GetCodiceEsameConModulo(*m.flag, db)
                  : core::GetCodiceEsame(QString::fromUtf16(m.descrizione), db);
}

// Whether the practice pre-ticks the module's print.
bool StampaPrevista(int stampa)
{
    // Tested first, so for this customer these five stay unticked whatever the later cases would
    // say.
    if (core::IsClienteCorvasi() && QList<int>{8, 18, 19, 20, 21}.contains(stampa))
        return false;
    if (stampa == 20 && core::IsClienteTolsati())
        return false;
    // The two prints share an exam type and exclude each other. With VAL_ERG on, 14 compares true
    // with true and is ticked, while 15 compares false with true and is not. With it off, or with
    // no settings loaded, 15 is ticked instead.
    if (stampa == 14 || stampa == 15) {
        const auto *p = records::PersonalizzazioniCaricate();
        return (stampa == 14) == (p && p->GetVAL_ERG());
    }
    return true;
}

} // namespace

// A non-null list holds at least one visit, so callers take Elemento(0) unchecked; they keep the
// list alive while they use that record.
std::unique_ptr<records::TRL_Visita> CaricaVisitaDaCodice(int codiceVisita, int codiceAzienda, core::Database *db)
{
    auto lista = std::make_unique<records::TRL_Visita>(db);
    core::TFiltroVisita filtro;
    filtro.SetCodice(codiceVisita);
    if (codiceAzienda != 0)
        filtro.SetCOD_AZI(codiceAzienda);
    // Code 0 stops the condition before Carica, so no query runs for it.
    if (codiceVisita == 0 || !lista->Carica(filtro, {}, false, true)) {
        if (!lista->GetUltimoErrore().isEmpty())
            qCWarning(registroAvvio).noquote() << "Visit" << codiceVisita << "not read:" << lista->GetUltimoErrore();
        return nullptr;
    }
    return lista;
}

// Print 20, for example, is found in the AUDIOMETRIA row and gives that exam type; prints 1 and 2
// are in no row and give 0.
int EsameDellaStampa(int stampa, core::Database *db)
{
    for (const ModuloStampe &m : ModuliStampe())
        if (m.stampe.contains(stampa))
            return EsameDelModulo(m, db);
    return 0;
}

int UltimaVisitaNelTrimestre(int azienda, int dipendente, const QDate &data, int codiceEsame, core::Database *db)
{
    if (codiceEsame == 0 || !data.isValid())
        return 0;
    records::TRL_Visita lista(db);
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_DIP(dipendente);
    filtro.SetCOD_ESA(codiceEsame);
    // Qt shortens the day to fit the month: for a visit on 31 May the window opens on 28 February,
    // or on the 29th in a leap year.
    filtro.SetDAT_VIS_DA(data.addMonths(-3));
    filtro.SetDAT_VIS_A(data);
    // The descending date is what makes Elemento(0) the latest visit.
    if (!lista.Carica(filtro, u"DAT_VIS DESC"_qs, false, false)) {
        if (!lista.GetUltimoErrore().isEmpty())
            qCWarning(registroAvvio).noquote() << "Module visits not read:" << lista.GetUltimoErrore();
        return 0;
    }
    return lista.Elemento(0)->GetCOD_VIS();
}

QList<int> CaricaStampeVisita(int codiceVisita, core::Database *db)
{
    // These two are returned even when the visit cannot be read.
    QList<int> stampe{2, 1};
    const auto lista = CaricaVisitaDaCodice(codiceVisita, 0, db);
    if (!lista)
        return stampe;
    records::TR_Visita *visita = lista->Elemento(0);
    for (const ModuloStampe &m : ModuliStampe()) {
        // The window includes the visit's own date, so a visit that is itself of a module's exam
        // type also ticks that module's prints.
        if (UltimaVisitaNelTrimestre(visita->GetCOD_AZI(), visita->GetCOD_DIP(), visita->GetDAT_VIS(),
                                     EsameDelModulo(m, db), db)
            != 0)
            for (int stampa : m.stampe)
                if (StampaPrevista(stampa))
                    stampe.append(stampa);
    }
    return stampe;
}

void GetAttributiVisita(int codiceAzienda, int codiceVisita, quint32 &maschera, core::Database *db)
{
    const auto lista = CaricaVisitaDaCodice(codiceVisita, codiceAzienda, db);
    if (!lista)
        return;
    const core::TR_Esame *esame = lista->Elemento(0)->GetEsame();
    const QString descrizione = esame->GetDESCRIZ();
    // The first of these that applies is the visit's main kind.
    struct Principale {
        std::optional<FlagEsame> flag;
        const char16_t *descrizione;
        int bit;
    };
    // Row order is priority, since the search stops at the first match: an exam type with both
    // AUDIO and QUEST_VDT has main kind 7, not 17.
    static const Principale principali[] = {
        {std::nullopt, u"VISITA MEDICA", 6}, {FlagEsame::AUDIO, nullptr, 7},
        {std::nullopt, u"SPIROMETRIA", 8},   {FlagEsame::TITMUS, nullptr, 9},
        {FlagEsame::VISIOTEST, nullptr, 16}, {FlagEsame::AUDIT, nullptr, 12},
        {FlagEsame::AUDITC, nullptr, 13},    {FlagEsame::QUEST_DIST_NASALI, nullptr, 15},
        {FlagEsame::QUEST_VDT, nullptr, 17}, {FlagEsame::RACHIDE, nullptr, 18},
        {FlagEsame::ARTI_SUPERIORI, nullptr, 19}, {FlagEsame::QUELAVNOT, nullptr, 22},
        {FlagEsame::QUEMUSSCH, nullptr, 23}, {FlagEsame::MATWES, nullptr, 24},
        {FlagEsame::SONNO_OSAS, nullptr, 25}, {FlagEsame::RIE_TRA, nullptr, 26},
        {FlagEsame::CECA, nullptr, 27},      {FlagEsame::COVID, nullptr, 28},
        {FlagEsame::COV_TA, nullptr, 29},
    };
    // Kind 5 stands when no row applies.
    int principale = 5;
    for (const Principale &p : principali) {
        if (p.flag ? esame->GetFlag(*p.flag) : descrizione == QString::fromUtf16(p.descrizione)) {
            principale = p.bit;
            break;
        }
    }
    maschera |= Bit(principale);
    // Unlike the main kind, all of these that apply are added. The exam type with AUDIO and
    // QUEST_VDT therefore ends with bits 7 and 17, and VISMED_DROGHE adds 5 next to whatever main
    // kind was found.
    static const std::pair<FlagEsame, quint32> ulteriori[] = {
        {FlagEsame::VERBPRELLIQBIO, Bit(11)}, {FlagEsame::TEST_DROGHE, Bit(10)},
        {FlagEsame::VISMED_DROGHE, Bit(14) | Bit(5)}, {FlagEsame::QUEST_VDT, Bit(17)},
        {FlagEsame::QUEST_AGE, Bit(20)}, {FlagEsame::VESTIBOLARE, Bit(21)},
    };
    for (const auto &[flag, bit] : ulteriori)
        if (esame->GetFlag(flag))
            maschera |= bit;
}

} // namespace vorkan::shell
