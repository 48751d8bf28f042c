// The visit as the hub of its sub-records: the exam-type tests of the modules, the child
// lists and one-row members it hands out, and the two questions over its lists.

#include "records/employee_visit/visita.h"

#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/visita_membri.h"

#include <array>

namespace vorkan::records {

using namespace core;

TFiltroVisita membri::FiltroVisita(const TR_Visita &visita)
{
    TFiltroVisita filtro;
    filtro.SetCodice(visita.GetCOD_VIS());
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    return filtro;
}

// Does for a module what Membro does for a typed member, but through the operations of its kind,
// as the class is known only at run time. The empty record is made first, so both early returns
// leave the caller a usable one.
bool membri::Modulo(TR_Visita &visita, bool previsto, const OperazioniModuloEsame &op,
                    std::unique_ptr<TMyRecord> &record)
{
    Database *db = visita.GetDatabase();
    record = op.creaVuoto(visita.GetStato(), db);
    if (!previsto)
        return true;
    const std::unique_ptr<TMyRecordList> lista = op.caricaPerVisita(db, FiltroVisita(visita), true);
    // Without exactly one row the empty record stays in place. LetturaFallita then decides the
    // result: false for a read that failed, true when there was simply no row to find.
    if (lista->Conta() != 1) {
        // constData points into this array, so it has to stay alive until the call has returned.
        const QByteArray cosa = (op.tabella + u" row of the visit"_qs).toUtf8();
        return !LetturaFallita(*lista, cosa.constData(), visita);
    }
    // The row belongs to the local list and goes away with it, which is why a copy is handed out.
    const auto *letto = static_cast<const TMyRecord *>(lista->Elemento(0));
    record = op.copia(*letto, db);
    // The keys are set one by one from the row read, so that the copy names that same row.
    for (const TMyRecord::Campo &chiave : letto->GetChiavi())
        record->ImpostaChiave(chiave.nome, chiave.valore);
    return true;
}

// Maps a kind of module to the exam type's flags without needing a visit: the caller supplies the
// flag lookup and the answer for spirometry. There is no default case, so a compiler that checks
// switches over enumerations can point out a kind added without a line here. A value outside the
// enumeration gives false.
bool ModuloPrevisto(ModuloEsame modulo, bool spirometria, const std::function<bool(FlagEsame)> &flag)
{
    using F = FlagEsame;
    switch (modulo) {
    case ModuloEsame::Audio: return flag(F::AUDIO);
    // The one kind decided by the caller's boolean and not by a flag.
    case ModuloEsame::Spiro: return spirometria;
    case ModuloEsame::Titmus: return flag(F::TITMUS);
    case ModuloEsame::TestDroghe: return flag(F::TEST_DROGHE);
    case ModuloEsame::VisMedDroghe: return flag(F::VISMED_DROGHE);
    // Either flag is enough, so an exam type with only the alcohol flag set still provides for
    // this module.
    case ModuloEsame::EsitiAll3b: return flag(F::ALL3B_TEST_DROGHE) || flag(F::ALL3B_TEST_ALCOL);
    case ModuloEsame::Audit: return flag(F::AUDIT) || flag(F::AUDITC);
    case ModuloEsame::DisNasali: return flag(F::QUEST_DIST_NASALI);
    case ModuloEsame::Visiotest: return flag(F::VISIOTEST);
    case ModuloEsame::QuestionarioVDT: return flag(F::QUEST_VDT);
    case ModuloEsame::Rachide: return flag(F::RACHIDE);
    case ModuloEsame::ArtiSuperiori: return flag(F::ARTI_SUPERIORI);
    case ModuloEsame::QuestionarioAGE: return flag(F::QUEST_AGE);
    case ModuloEsame::Vestibolare: return flag(F::VESTIBOLARE);
    case ModuloEsame::QueLavNot: return flag(F::QUELAVNOT);
    case ModuloEsame::QueMusSch: return flag(F::QUEMUSSCH);
    case ModuloEsame::MatriceWest: return flag(F::MATWES);
    case ModuloEsame::SonnoOsas: return flag(F::SONNO_OSAS);
    case ModuloEsame::Ceca: return flag(F::CECA);
    case ModuloEsame::Covid: return flag(F::COVID);
    }
    return false;
}

bool TR_Visita::PrevedeModulo(ModuloEsame modulo)
{
    // One reading of the exam type answers every flag the kind looks at.
    const TR_Esame *esame = GetEsame();
    // Spirometry is recognised by the exact description, capitals included: "Spirometria" would
    // not match.
    return ModuloPrevisto(modulo, esame->GetDESCRIZ() == u"SPIROMETRIA"_qs,
                          [esame](FlagEsame f) { return esame->GetFlag(f); });
}

// ---------------------------------------------------------------- child lists

namespace {

// The usual load of a child list: every row of the visit.
constexpr auto perVisita = [](auto &lista, const TFiltroVisita &filtro) { return lista.CaricaPerVisita(filtro, false); };

// Gives a list that is never null and stays owned by the visit. On a medical visit each call loads
// it again, so a caller that loops should keep the pointer, as HaVaccinazione does. On other
// visits nothing is loaded and a list made here is empty. The outcome of the load is dropped, so a
// failed read shows only in the last error of the list and of the visit.
template<class L> L *listaMedica(std::unique_ptr<L> &lista, TR_Visita &visita, const char *cosa)
{
    (void)membri::Lista(lista, visita, visita.IsVisitaMedica(), cosa, perVisita);
    return lista.get();
}

} // namespace

TRL_Vis_Rischio *TR_Visita::GetRischi() { return listaMedica(m_rischi, *this, "risks of the visit"); }

TRL_Vis_Protezione *TR_Visita::GetProtezioni()
{
    return listaMedica(m_protezioni, *this, "protective equipment of the visit");
}

TRL_Vis_Cancerogeni *TR_Visita::GetCancerogeni()
{
    return listaMedica(m_cancerogeni, *this, "carcinogens of the visit");
}

TRL_Vis_Allergie *TR_Visita::GetAllergie() { return listaMedica(m_allergie, *this, "allergies of the visit"); }

TRL_Vis_Sostanza_Stupefacente *TR_Visita::GetSostanzeStupefacenti()
{
    return listaMedica(m_sostanzeStupefacenti, *this, "drug substances of the visit");
}

TRL_Vis_Vaccinazione *TR_Visita::GetVaccinazioni()
{
    return listaMedica(m_vaccinazioni, *this, "vaccinations of the visit");
}

TRL_Vis_Mal_Pro *TR_Visita::GetMalattieProfessionali()
{
    return listaMedica(m_malattieProfessionali, *this, "occupational diseases of the visit");
}

TRL_Vis_Lav_Prec *TR_Visita::GetLavoriPrecedenti()
{
    return listaMedica(m_lavoriPrecedenti, *this, "previous jobs of the visit");
}

TRL_Vis_Infortunio *TR_Visita::GetInfortuni() { return listaMedica(m_infortuni, *this, "accidents of the visit"); }

TRL_Vis_Prg_Srv_San *TR_Visita::GetPrgSrvSan()
{
    return listaMedica(m_prgSrvSan, *this, "surveillance programme of the visit");
}

// Has a lambda of its own because this list's CaricaPerVisita takes one more argument than
// perVisita passes.
TRL_Vis_Dia_Pri *TR_Visita::GetDiagnosiPrincipali()
{
    (void)membri::Lista(m_diagnosiPrincipali, *this, IsVisitaMedica(), "principal diagnoses of the visit",
                        [](TRL_Vis_Dia_Pri &l, const TFiltroVisita &f) { return l.CaricaPerVisita(f, {}, false); });
    return m_diagnosiPrincipali.get();
}

// Depends on EsamePrevedeESAUS() and not on the medical-visit test that the other child lists use.
TRL_Vis_Esaus *TR_Visita::GetEsamiUrineSangue()
{
    (void)membri::Lista(m_esamiUrineSangue, *this, EsamePrevedeESAUS(), "blood and urine exams of the visit",
                        [](TRL_Vis_Esaus &l, const TFiltroVisita &f) { return l.Carica(f, false); });
    return m_esamiUrineSangue.get();
}

// ---------------------------------------------------------------- one-row members

namespace {

// The usual load of a one-row member: the visit's only row.
constexpr auto unaRiga = [](auto &lista, const TFiltroVisita &filtro) { return lista.CaricaPerVisita(filtro, true); };

} // namespace

// Defines one accessor per use: it evaluates `previsto`, fills a new record through Membro and
// passes its ownership to consegna. The result of the read is dropped, so after a failure the
// caller gets the empty record and finds the reason in the visit's last error. A lambda given as
// `carica` may have commas only inside parentheses, since braces do not stop the preprocessor from
// splitting the argument there.
#define VORKAN_MEMBRO(classe, lista, accessore, previsto, carica, cosa)                                                \
    classe *TR_Visita::accessore()                                                                                     \
    {                                                                                                                  \
        std::unique_ptr<classe> record;                                                                                \
        (void)membri::Membro<classe, lista>(*this, previsto, cosa, carica, record);                                    \
        return consegna(std::move(record));                                                                            \
    }

VORKAN_MEMBRO(TR_Vis_Anam_Per, TRL_Vis_Anam_Per, GetAnamPer, IsVisitaMedica(), unaRiga,
              "personal anamnesis of the visit")
VORKAN_MEMBRO(TR_Vis_Invalidita, TRL_Vis_Invalidita, GetInvalidita, IsVisitaMedica(), unaRiga,
              "invalidity of the visit")
VORKAN_MEMBRO(TR_Vis_Normopatologia, TRL_Vis_Normopatologia, GetNormopatologia, IsVisitaMedica(), unaRiga,
              "chronic-condition checklist of the visit")
VORKAN_MEMBRO(TR_Vis_Anam_Pat, TRL_Vis_Anam_Pat, GetAnamPat, IsVisitaMedica(), unaRiga,
              "pathological anamnesis of the visit")
VORKAN_MEMBRO(TR_Vis_Anam_Fam, TRL_Vis_Anam_Fam, GetAnamFam, IsVisitaMedica(), unaRiga,
              "family anamnesis of the visit")
VORKAN_MEMBRO(TR_Vis_Rie_Tra, TRL_Vis_Rie_Tra, GetRieTra, EsamePrevedeRIE_TRA(), unaRiga,
              "travel return of the visit")
VORKAN_MEMBRO(TR_Vis_Esa_Int, TRL_Vis_Esa_Int, GetEsaInt, IsVisitaMedica(), unaRiga,
              "supplementary exams of the visit")
VORKAN_MEMBRO(TR_Vis_Tox_Alc, TRL_Vis_Tox_Alc, GetToxAlc, IsVisitaMedica(),
              [](TRL_Vis_Tox_Alc &l, const TFiltroVisita &f) { return l.Carica(f, true); },
              "drug and alcohol fitness of the visit")
VORKAN_MEMBRO(TR_Vis_RadIon, TRL_Vis_RadIon, GetRadIon, HaRadiazioniIonizzanti(), unaRiga,
              "ionising-radiation record of the visit")

#undef VORKAN_MEMBRO

void *TR_Visita::moduloEsame(ModuloEsame modulo)
{
    // A kind that is not registered gives nullptr, unlike a registered one without a row, which
    // gives an empty record.
    const OperazioniModuloEsame *op = OperazioniModulo(modulo);
    if (!op)
        return nullptr;
    std::unique_ptr<TMyRecord> record;
    (void)membri::Modulo(*this, PrevedeModulo(modulo), *op, record);
    // The type is lost in the void pointer, so the caller must cast it to the class that belongs
    // to the same kind.
    return op->comeClasse(consegna(std::move(record)));
}

// ---------------------------------------------------------------- questions

QString TestoTipoVaccinazione(int tipoVaccino)
{
    // The position in the table is the vaccine type less one, so a new text can only go at the
    // end. Type 3 reads testi[2], "EPATITE B", while 0 and 11 fall outside and give an empty
    // string.
    static constexpr std::array<const char16_t *, 10> testi = {
        u"TETAN",    u"EPATITE A", u"EPATITE B", u"TIF",      u"ROSOLIA",
        u"MORBILLO", u"DIFTERITE", u"VARICELLA", u"PAROTITE", u"COVID-19",
    };
    if (tipoVaccino < 1 || tipoVaccino > int(testi.size()))
        return {};
    return QString::fromUtf16(testi[size_t(tipoVaccino - 1)]);
}

bool TR_Visita::HaVaccinazione(int tipoVaccino)
{
    const QString testo = TestoTipoVaccinazione(tipoVaccino);
    // This test cannot be left out: every string contains the empty one, so an unknown type would
    // match the first vaccination found.
    if (testo.isEmpty())
        return false;
    TRL_Vis_Vaccinazione *vaccinazioni = GetVaccinazioni();
    // The table's texts are in capitals, hence toUpper, and a part of the description is enough:
    // "Epatite B richiamo" counts as type 3.
    for (int i = 0; i < vaccinazioni->Conta(); ++i)
        if (vaccinazioni->Elemento(i)->GetVaccinazione()->GetDESCRIZ().toUpper().contains(testo))
            return true;
    return false;
}

// GetRadIon asks this before it loads its own row, so on a medical visit that call reads the risks
// too.
bool TR_Visita::HaRadiazioniIonizzanti()
{
    TRL_Vis_Rischio *rischi = GetRischi();
    // Case is ignored, but the whole description must be equal, where the vaccinations above need
    // only contain the text.
    for (int i = 0; i < rischi->Conta(); ++i)
        if (rischi->Elemento(i)->GetRischio()->GetDESCRIZ().toUpper() == u"RADIAZIONI IONIZZANTI"_qs)
            return true;
    return false;
}

} // namespace vorkan::records
