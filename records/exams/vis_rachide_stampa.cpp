// The bookmark values of the spine questionnaire (documents 67 and 95).
#include "records/exams/vis_rachide.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"

#include <QHash>

namespace vorkan::records {

using namespace core;

namespace {

using RRachide = TR_Vis_Rachide;
using Stampato = bool (*)(const RRachide &);

// A region's answers that ask for the lines below them.
// clang-format off
#define VORKAN_RAC_REGIONE_STAMPA(rac, p)                                                                              \
    {u"" #p "_SEPE"_qs, [](const RRachide &r) { return r.rac == 1; }},                                                    \
        {u"" #p "_DOLO"_qs, [](const RRachide &r) { return r.rac == 1; }},                                                \
        {u"" #p "_SP_N"_qs, [](const RRachide &r) { return r.rac == 1 && r.p##_SEPE == 2; }},                             \
        {u"" #p "_SP_D"_qs, [](const RRachide &r) { return r.rac == 1 && r.p##_SEPE == 2; }},                             \
        {u"" #p "_DO_N"_qs, [](const RRachide &r) { return r.rac == 1 && r.p##_DOLO == 2; }},                             \
        {u"" #p "_DO_D"_qs, [](const RRachide &r) { return r.rac == 1 && r.p##_DOLO == 2; }},                             \
        {u"" #p "_SP_Q"_qs, [](const RRachide &r) { return r.p##_SP_T == 1; }}
// clang-format on

// The fields printed only with the answer that asks for them, or only when given; the
// others always give their rule's lines.
const QHash<QString, Stampato> &Condizioni()
{
    // The key is the column's name as text, so a column renamed in the rows would still compile
    // but lose its condition and print in every case. With RAC_CER at 1 and RC_SEPE at 1 the
    // weight's frequency prints, but not its episodes and duration, which need RC_SEPE at 2. The
    // therapy's description looks at its own flag alone, not at the region's. A suspected hernia
    // (3) prints its description like a certain one.
    static const QHash<QString, Stampato> condizioni = {
        {u"SPORT"_qs, [](const RRachide &r) { return r.SPO_PRE == 1; }},
        {u"DES_TRF"_qs, [](const RRachide &r) { return r.TRA_FRA == 1; }},
        {u"DES_ESF"_qs, [](const RRachide &r) { return r.ESI_FRA == 1; }},
        {u"DES_LOM"_qs, [](const RRachide &r) { return r.LOM_ACU == 1; }},
        {u"DES_SCI"_qs, [](const RRachide &r) { return r.SCIATAL == 1; }},
        {u"DES_ERN"_qs, [](const RRachide &r) { return r.ERN_DIS == 1 || r.ERN_DIS == 3; }},
        {u"DES_ACE"_qs, [](const RRachide &r) { return r.ACC_EFF == 1; }},
        {u"QUA_ACE"_qs, [](const RRachide &r) { return r.ACC_EFF == 1; }},
        VORKAN_RAC_REGIONE_STAMPA(RAC_CER, RC),
        VORKAN_RAC_REGIONE_STAMPA(RAC_DOR, RD),
        VORKAN_RAC_REGIONE_STAMPA(RAC_LOM, RL),
        {u"CON_RAC"_qs, [](const RRachide &r) { return r.CON_RAC > 0; }},
        {u"CON_RAD"_qs, [](const RRachide &r) { return r.CON_RAD > 0; }},
        {u"CON_RAL"_qs, [](const RRachide &r) { return r.CON_RAL > 0; }},
        {u"GIUDIZ1"_qs, [](const RRachide &r) { return !r.GIUDIZ1.isEmpty(); }},
        {u"GIUDIZ2"_qs, [](const RRachide &r) { return !r.GIUDIZ2.isEmpty(); }},
        {u"NOTE"_qs, [](const RRachide &r) { return !r.NOTE.isEmpty(); }},
    };
    return condizioni;
}
#undef VORKAN_RAC_REGIONE_STAMPA

} // namespace

void TR_Vis_Rachide::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    // Code 0 marks a visit that could not be read; the date, the signature and the visit's job
    // then stay empty, and no employee is looked up.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    const QDate dataVisita = conVisita ? visita->GetDAT_VIS() : QDate();

    // Prints the rows whose place lies from da up to but not including a, in the order of the form
    // and not of the table: LOR_CER (97) comes after LOR_LOM (95) and PR_PA_D (96).
    const auto campi = [&](int da, int a) {
        for (const CampoModulo<RRachide> *c :
             InOrdine(Campi(), [](const CampoModulo<RRachide> &x) { return x.stampa.ordine; })) {
            const QString colonna = c->colonna.def.nome;
            // A column without a condition gives a null pointer here, which the test below takes
            // as permission to print.
            const Stampato condizione = Condizioni().value(colonna);
            if (c->stampa.ordine < da || c->stampa.ordine >= a || (condizione && !condizione(*this)))
                continue;
            // Used by the two special cases only; RigheCampo takes the keys from the row itself.
            // In the CON_RA case std::get asks for an int member, so the SMA kind must stay int:
            // CON_RAD at 2 prints "SAP2".
            const QString chiave = QString::fromUtf16(c->stampa.chiave);
            // Two coded answers print as words.
            if (colonna == u"QUA_ACE")
                RigaStampa(righe, chiave, GetDescrizioneQuandoAcute(QUA_ACE));
            else if (colonna.startsWith(u"CON_RA"))
                RigaStampa(righe, chiave,
                           u"SAP"_qs + QString::number(this->*std::get<int RRachide::*>(c->colonna.membro)));
            else
                RigheCampo(righe, *this, *c);
        }
    };
    // The two judgements as one line between them and the notes.
    constexpr int kDopoGiudizi = 117;
    // Covers the places 0 to 116, up to the second judgement.
    campi(0, kDopoGiudizi);
    // The joined line depends on the first judgement: "A" and "B" give "A B", "A" alone gives "A",
    // and a second one alone prints only under its own key.
    if (!GIUDIZ1.isEmpty())
        RigaStampa(righe, u"giudizioCompleto"_qs, GIUDIZ2.isEmpty() ? GIUDIZ1 : GIUDIZ1 + u' ' + GIUDIZ2);
    // Starts at 117, the place left out by the first call, so no row prints twice; the notes have
    // place 118.
    campi(kDopoGiudizi, kOltreUltimoPosto);

    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    RigaStampa(righe, u"nomeDottore"_qs, intestatario.nome);
    RigaStampa(righe, u"specializzazione"_qs, intestatario.qualifica);
    RigaStampa(righe, u"secondaRiga"_qs, intestatario.secondaRiga);
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(COD_AZI, db);
    RigaStampa(righe, u"nomeAzienda"_qs, azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    // Stays null when no employee was read, and is handed on as such to ComuneEmissione.
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    // Declared outside the block because it is written only at the end, for the complete form;
    // without an employee that line is there with an empty value.
    QString datiDipendente;
    if (d) {
        RigaStampa(righe, u"nominativoDipendente"_qs, d->GetNOM_DIP());
        // The age counts to today and not to the visit, so a later reprint can show a higher one.
        // A zero birth date prints an empty age.
        RigaStampa(righe, u"etaDipendente"_qs,
                   IsDataZero(d->GetDAT_NAS()) ? QString()
                                               : QString::number(CalcolaAnniTraDate(d->GetDAT_NAS(), Oggi())));
        // The job is asked for at the visit's date, unlike the age above.
        RigaStampa(righe, u"mansioneDipendente"_qs, d->GetStoricoAllaData(dataVisita)->GetDescrizioniMansioni());
        datiDipendente = d->GetNOM_DIP() + u" nato a "_qs + d->GetCOM_NAS() + u" ("_qs + d->GetPRO_NAS() + u") "_qs
            + u" il "_qs + DataDocumento(d->GetDAT_NAS());
    }
    // Kept without a title, since the image line below needs the bare name; the "Dr. " is added
    // only for firmaDottore.
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString comune = ComuneEmissione(comuneDottore, d);
    RigaStampa(righe, u"firmaDottore"_qs, core::TitolaDottore(firma, u"Dr. "_qs));
    RigaStampa(righe, u"comuneStampa"_qs, comune);
    RigaStampa(righe, u"dataStampa"_qs, DataDocumento(Oggi()));
    RigaStampa(righe, u"dataVisita"_qs, DataDocumento(dataVisita));
    // The short form ends here; what follows must stay below this test to remain out of it.
    if (!completo)
        return;
    RigaStampa(righe, u"datiDipendente"_qs, datiDipendente);
    // This job comes from the visit record, while mansioneDipendente comes from the employee's
    // history, so the two can differ.
    RigaStampa(righe, u"datiMansione"_qs, conVisita ? visita->GetDescrizioneMansioni() : QString());
    RigaStampa(righe, u"dataLuogoVisita"_qs, DataEmissioneStampa(dataVisita) + u' ' + comune);
    // The key is passed with its equals sign, unlike the bare keys given to RigaStampa.
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firma);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(intestatario);
}

} // namespace vorkan::records
