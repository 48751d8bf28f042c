/*
 * Prints the documents filled from a visit. Most functions describe their document in a
 * MembroEsame and go through StampaSuVisita, which refuses a null visit, takes employee and date
 * from the visit and lets StampaEsame call the bookmark provider. The audiometry builds its own
 * DatiEsame because it must also pass an image, and the emergency opinion uses StampaRecord with
 * the caller's employee and date. The prototype documents are driven by a table from kind to
 * template and provider. The result of the fill callback matters: false means that the bookmarks
 * could not be made.
 */
#include "documents/output/templates/stampevisita.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/documents/audiogramma.h"
#include "documents/composer/segnalibrigiudizi.h"
#include "documents/composer/segnalibriinformative.h"
#include "documents/composer/segnalibrimaternita.h"
#include "documents/composer/segnalibriquestionari.h"
#include "documents/composer/segnalibririsposte.h"
#include "documents/composer/segnalibrispirometria.h"
#include "documents/output/templates/stampamembro.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"

#include <QFile>

namespace vorkan::documents {

namespace {

using records::TR_Visita;

// A visit provider's values as the engine's lines.
using PopolaVisita = void (*)(TR_Visita &, bool, core::ListaValori &);

// Adapts a provider that fills a ListaValori to the engine's list of strings. It returns true in
// every case, so that it can serve directly as the result of a StampaEsame callback.
template<class P> bool Righe(P popola, QStringList &righe)
{
    core::ListaValori lista;
    popola(lista);
    righe.append(lista.Righe());
    return true;
}

// The member on the visit, for the visit's employee and date.
void StampaSuVisita(TR_Visita *visita, const MembroEsame &m, PopolaVisita popola, bool anteprima = true,
                    QString *destinazione = nullptr)
{
    // The test must come before Dati, whose arguments already dereference the visit.
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    DatiEsame d = Dati(*visita, visita->GetCOD_DIP(), visita->GetDAT_VIS(), anteprima);
    // Stays null for documents whose caller doesn't exchange a path; otherwise it points to the
    // caller's own string, which must live until StampaEsame returns.
    d.destinazione = destinazione;
    (void)StampaEsame(m, d, [&](bool comune, QStringList &righe) {
        return Righe([&](core::ListaValori &l) { popola(*visita, comune, l); }, righe);
    });
}

// The deviations of the notices printed on request.
constexpr unsigned kARichiesta = NomeConData | SenzaFemmina | AnteprimaARichiesta;

// These small functions give the providers the exact signature of PopolaVisita, which a plain
// function pointer requires. Here a trailing false is supplied; for the tetanus card the flag is
// swallowed, as its provider doesn't take it.
void Privacy(TR_Visita &v, bool c, core::ListaValori &l) { PopolaSegnalibriPrivacy(v, c, l, false); }
void Ceca(TR_Visita &v, bool c, core::ListaValori &l) { PopolaSegnalibriQuestionarioCeca(v, c, l, false); }
void Spirometria(TR_Visita &v, bool c, core::ListaValori &l) { PopolaSegnalibriSpirometria(v, c, l, false); }
void FirmaElettronica(TR_Visita &v, bool c, core::ListaValori &l)
{
    PopolaSegnalibriInformativaFirmaElettronica(v, c, l, false);
}

void Tesserino(TR_Visita &v, bool, core::ListaValori &l) { PopolaSegnalibriTesserinoAntitetanica(v, l); }
void RichiestaEsami(TR_Visita &v, bool c, core::ListaValori &l) { PopolaSegnalibriRichiestaEsami(v, c, l); }

// One row ties a kind to its template name and provider. Raw UTF-16 literals and function pointers
// keep the table constexpr, which a QString member would not suit.
struct Prototipo {
    int codice;
    const char16_t *modello;
    PopolaVisita popola;
};

// Several kinds may share a provider and differ by template: 101, 102, 108 and 109 use the Covid
// one, 110 and 111 the drugs and alcohol one. Kinds must stay unique, because the search stops at
// the first match.
constexpr Prototipo kPrototipi[] = {
    {90, u"spirometria", Spirometria},
    {91, u"informativa GDPR 2016 679 per dipendenti", Privacy},
    {92, u"questionario matrice di west", PopolaSegnalibriMatriceWest},
    {93, u"questionario sonnolenza diurna e rischio OSAS", PopolaSegnalibriSonnoOsas},
    {97, u"rientro da trasferta", PopolaSegnalibriRientroTrasferta},
    {98, u"questionario ceca", Ceca},
    {99, u"giudizio idoneita droghe", PopolaSegnalibriGiudizioDroghe},
    {101, u"idoneita covid", PopolaSegnalibriCovid},
    {102, u"verbale prelievo consenso informato test covid", PopolaSegnalibriCovid},
    {108, u"referto covid test antigenico", PopolaSegnalibriCovid},
    {109, u"verbale prelievo consenso informato covid test antigenico", PopolaSegnalibriCovid},
    {110, u"certificato idoneita con droghe e alcol", PopolaSegnalibriIdoneitaDrogheAlcol},
    {111, u"certificato idoneita con alcol", PopolaSegnalibriIdoneitaDrogheAlcol},
};

// The pointer returned refers to the static table and stays valid; a kind without a row, such as
// 94, gives nullptr, which both callers test.
const Prototipo *CercaPrototipoVisita(int codice)
{
    for (const Prototipo &p : kPrototipi)
        if (p.codice == codice)
            return &p;
    return nullptr;
}

} // namespace

void StampaComunicazioneMedicoCurante(TR_Visita *visita, bool anteprima)
{
    const MembroEsame m{18, u"comunicazione medico curante"_qs,
                        kNonTrovatoPer + u"la comunicazione medico curante : "_qs,
                        RifiutoOpenOffice(u"comunicacazione medico curante"_qs), kARichiesta};
    StampaSuVisita(visita, m, PopolaSegnalibriMedicoCurante, anteprima);
}

void StampaMaternita(TR_Visita *visita, bool anteprima, QString &destinazione, int codice)
{
    // Kind 22 takes the template up to the birth, 117 the early interdiction, and any other kind
    // the general "astensione maternita". The kind is stored unchanged whichever template is
    // chosen.
    const QString modello = codice == 22 ? u"astensione maternita fino parto"_qs
        : codice == 117                  ? u"maternita interdizione anticipata"_qs
                                         : u"astensione maternita"_qs;
    const MembroEsame m{codice, modello, kNonTrovatoPer + u"l' Astensione per Maternità : "_qs,
                        RifiutoOpenOffice(u"astensione maternità"_qs), kARichiesta | TipoMotore0};
    StampaSuVisita(visita, m, PopolaSegnalibriMaternita, anteprima, &destinazione);
}

void StampaInformativaFirmaElettronica(TR_Visita *visita, bool anteprima)
{
    const MembroEsame m{71, u"informativa firma elettronica avanzata"_qs,
                        kNonTrovatoPer + u"l' Informativa Firma Elettronica Avanzata : "_qs,
                        RifiutoOpenOffice(u"Informativa Firma Elettronica Avanzata"_qs), kARichiesta};
    StampaSuVisita(visita, m, FirmaElettronica, anteprima);
}

void StampaNonIdoneitaRsm(TR_Visita *visita, bool anteprima)
{
    const MembroEsame m{73, u"certificato non idoneita rsm"_qs, kNonTrovatoPer + u"la Non Idoneità San Marino : "_qs,
                        RifiutoOpenOffice(u"Non Idoneità San Marino"_qs), kARichiesta};
    StampaSuVisita(visita, m, PopolaSegnalibriNonIdoneitaRsm, anteprima);
}

void StampaInformativaLavoroMinorile(TR_Visita *visita, bool anteprima)
{
    const MembroEsame m{75, u"informativa lavoro minorile"_qs, kNonTrovatoPer + u"l' Informativa Lavoro Minorile : "_qs,
                        RifiutoOpenOffice(u"Informativa Lavoro Minorile"_qs), kARichiesta};
    StampaSuVisita(visita, m, PopolaSegnalibriLavoroMinorile, anteprima);
}

void StampaTesserinoAntitetanica(TR_Visita *visita, bool anteprima, QString &destinazione)
{
    // The path is shared with the caller through destinazione, as for maternity and the
    // supplementary exams request.
    const MembroEsame m{54, u"tesserino antitetanica"_qs, kNonTrovatoPer + u"il Tesserino Antitetanica : "_qs,
                        RifiutoOpenOffice(u"Tesserino Antitetanica"_qs), kARichiesta};
    StampaSuVisita(visita, m, Tesserino, anteprima, &destinazione);
}

void StampaRichiestaEsamiIntegrativi(TR_Visita *visita, bool anteprima, QString &destinazione)
{
    const MembroEsame m{57, u"richiesta esami integrativi"_qs, kNonTrovatoPer + u"la Richiesta esami integrativi : "_qs,
                        RifiutoOpenOffice(u"Richiesta esami integrativi"_qs), kARichiesta};
    StampaSuVisita(visita, m, RichiestaEsami, anteprima, &destinazione);
}

void StampaAudiometriaSchedaAudiologica(TR_Visita *visita, int codice, bool anteprima,
                                        const RendererAudiometria &renderer)
{
    // Three cases end in the same message: no visit, a visit that doesn't foresee the audiometry,
    // and no audiometry record. The order of the conditions keeps a null visit from being
    // dereferenced.
    records::TR_Vis_Audio *audio = visita && visita->EsamePrevedeAUDIO() ? visita->GetAudio() : nullptr;
    if (!audio) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    const MembroEsame m{codice, u"audiometria e scheda audiologica"_qs,
                        kNonTrovatoPer + u"l'Audiometria e Scheda Audiologica : "_qs,
                        RifiutoOpenOffice(u"audiometria e scheda audiologica"_qs), kARichiesta};
    // Shared by two parties: the callback passes it to ValoriStampa, and DatiEsame holds its
    // address for the engine. It must therefore outlive StampaEsame, and the file it names can be
    // deleted only after that call.
    QString immagine;
    DatiEsame d = Dati(*visita, visita->GetCOD_DIP(), visita->GetDAT_VIS(), anteprima);
    d.immagineAudio = &immagine;
    const bool fatto = StampaEsame(m, d, [&](bool comune, QStringList &righe) {
        // The renderer is made when the values are asked for and is destroyed as the callback
        // ends, after ValoriStampa has finished drawing with it.
        const std::unique_ptr<core::RendererAudiogramma> disegno = renderer(*audio);
        return audio->ValoriStampa(comune, righe, immagine, false, *disegno);
    });
    // The error text is read from the audiometry record, since its ValoriStampa supplies the
    // callback's result. The image is removed after a failure too.
    if (!fatto)
        core::Errore(audio->GetUltimoErrore());
    // The audiogram was drawn for this document only.
    if (!immagine.isEmpty())
        QFile::remove(immagine);
}

void StampaAddettiEmergenze(TR_Visita *visita, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{89, u"parere addetti primo soccorso antincendio"_qs,
                        kNonTrovatoPer + u"il Parere addetti Primo Soccorso Antincendio : "_qs,
                        RifiutoOpenOffice(u"Parere addetti Primo Soccorso Antincendio"_qs), 0};
    // Righe's result is dropped because a StampaRecord callback returns nothing. There is no null
    // test here: the visit is dereferenced inside the callback alone.
    StampaRecord(visita, m, dipendente, dataVisita, [&](bool comune, QStringList &righe) {
        (void)Righe([&](core::ListaValori &l) { PopolaSegnalibriParereEmergenze(*visita, comune, l); }, righe);
    });
}

core::Esito StampaPrototipoVisita(TR_Visita *visita, const QString &nomeBase, int codice)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return {};
    }
    // An unknown kind isn't refused at this point; the null is kept and makes the callback return
    // false, which becomes the failure returned below.
    const Prototipo *prototipo = CercaPrototipoVisita(codice);
    // The template is the caller's nomeBase, not the table's name, so the two must be kept in
    // agreement, for instance through ModelloPrototipoVisita. Kind 90 adds CurvaSpirometria to
    // SoloWord; 91 has SoloWord alone.
    const MembroEsame m{codice, nomeBase, {}, {}, SoloWord | (codice == 90 ? CurvaSpirometria : 0u)};
    const bool fatto = StampaEsame(
        m, Dati(*visita, visita->GetCOD_DIP(), visita->GetDAT_VIS()), [&](bool comune, QStringList &righe) {
            if (!prototipo)
                return false;
            return Righe([&](core::ListaValori &l) { prototipo->popola(*visita, comune, l); }, righe);
        });
    if (!fatto)
        return core::Esito::fallito(
            u"Segnalibri non definiti per questo tipo prototipo nella funzione \"StampaPrototipoVisita\""_qs);
    return {};
}

QString ModelloPrototipoVisita(int codice)
{
    // An unknown kind gives a null QString, so a caller can test the result with isEmpty.
    const Prototipo *p = CercaPrototipoVisita(codice);
    return p ? QString::fromUtf16(p->modello) : QString();
}

} // namespace vorkan::documents
