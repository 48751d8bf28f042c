/*
 * Composes the audiometry letter of a visit: the employee's details, the conditions of the test,
 * the optional picture and threshold table, then result and diagnosis. ApriLettera must come
 * first, since it fills the frame that supplies the styles, the employee and the company, and that
 * ChiudiLettera takes back at the end. The overload for a text document runs the editor one
 * through ComponiDocumento.
 */
#include "documents/composer/rich/audiometria.h"

#include "core/base/conversioni.h"
#include "core/codes/tipitabella.h"
#include "core/documents/audiogramma.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/rischiorumore.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"

#include <QFile>
#include <QImage>
#include <QTextDocument>

namespace vorkan::documents {

namespace {

using Audio = records::TR_Vis_Audio;
using Soglia = QString (Audio::*)() const;

// The widths here, in kTraSoglie and in the row prefixes must agree: 5 spaces, a 3-character
// threshold and 4 spaces fill the 12 dashes of a column. Changing one of them alone shifts the
// bars.
const QString kSeparatoreSoglie = u"    +---------+------------+------------+------------+------------+"_qs;
const QString kTraSoglie = u"    |     "_qs;

// One frequency's row: its prefix and the four thresholds measured at it.
struct RigaSoglie {
    const char16_t *prefisso;
    // Getters, not values, so that one constant table serves any audiometry row. Their order is
    // that of the printed columns: right and left by air, then right and left by bone.
    Soglia dxAerea, sxAerea, dxOssea, sxOssea;
};

// Printed from top to bottom as listed; the getters' final digit rises with the frequency, from 1
// at 250 Hz to 8 at 8000 Hz. The getters share one type, so the compiler accepts two swapped ones
// and a threshold would appear under the wrong ear or frequency.
const RigaSoglie kRigheSoglie[] = {
    {u"    | Hz  250 |     ", &Audio::GetDD1, &Audio::GetDS1, &Audio::GetDDO1, &Audio::GetDSO1},
    {u"    | Hz  500 |     ", &Audio::GetDD2, &Audio::GetDS2, &Audio::GetDDO2, &Audio::GetDSO2},
    {u"    | Hz 1000 |     ", &Audio::GetDD3, &Audio::GetDS3, &Audio::GetDDO3, &Audio::GetDSO3},
    {u"    | Hz 2000 |     ", &Audio::GetDD4, &Audio::GetDS4, &Audio::GetDDO4, &Audio::GetDSO4},
    {u"    | Hz 3000 |     ", &Audio::GetDD5, &Audio::GetDS5, &Audio::GetDDO5, &Audio::GetDSO5},
    {u"    | Hz 4000 |     ", &Audio::GetDD6, &Audio::GetDS6, &Audio::GetDDO6, &Audio::GetDSO6},
    {u"    | Hz 6000 |     ", &Audio::GetDD7, &Audio::GetDS7, &Audio::GetDDO7, &Audio::GetDSO7},
    {u"    | Hz 8000 |     ", &Audio::GetDD8, &Audio::GetDS8, &Audio::GetDDO8, &Audio::GetDSO8},
};

// The renderer's picture, read from its file, which is deleted at once: the document
// keeps the picture itself, and no two prints share a file.
QImage Audiogramma(core::RendererAudiogramma &renderer)
{
    const QString file = core::GeneraImmagineAudiogramma(renderer);
    // No file name means no picture; the caller recognises the null image returned here.
    if (file.isEmpty())
        return {};
    // The constructor loads the pixels into memory, so the file can be removed right after. A file
    // that cannot be decoded gives a null image and is removed as well.
    const QImage immagine(file);
    QFile::remove(file);
    return immagine;
}

} // namespace

// The "no" answer wins over the two sides. Both sides give "Sì, Destra e Sinistra", the left alone
// "Sì, Sinistra"; with nothing marked the text stays empty, which differs from "No".
QString TestoTappoCerume(const records::TR_Vis_Audio &audio)
{
    if (audio.GetTappoCerumeNo())
        return u"No"_qs;
    QString testo;
    if (audio.GetTappoCerumeDx())
        testo = u"Destra"_qs;
    if (audio.GetTappoCerumeSx())
        testo += (testo.isEmpty() ? QString() : u" e "_qs) + u"Sinistra"_qs;
    return testo.isEmpty() ? testo : u"Sì, "_qs + testo;
}

// The hours are added just for the value 1, as in " (14 ore)" for 14 hours; other answers show the
// description alone.
QString TestoRiposoAcustico(const records::TR_Vis_Audio &audio)
{
    QString testo = core::GetDescrizioneTriStato(audio.GetRIP_ACU());
    if (audio.GetRIP_ACU() == 1)
        testo += u" ("_qs + QString::number(audio.GetORE_RIP_ACU()) + u" ore)"_qs;
    return testo;
}

core::Esito ScriviAudiometria(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniAudiometria &o,
                              core::RendererAudiogramma &renderer)
{
    CorniceLettera c;
    // A letter that fails to open ends the work here, before the frame's employee and company are
    // used.
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    // The history entry is the one for the visit's date, so address, town and job are printed as
    // of the visit, not as of today.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
    const auto voce = [&](const QString &etichetta, const QString &valore, int interlinea = 12) {
        ScriviRiga(e, etichetta, s.StileNormale, u"Georgia"_qs, Qt::black, false, J, 10, interlinea);
        ScriviRiga(e, valore, s.StileGrassetto, u"Georgia"_qs, Qt::black, true, J, 10, interlinea);
    };
    // The tabs in the labels line the values up; the short "Città:" and "Ditta:" need two.
    voce(u"Dipendente:\t"_qs, d.GetNOM_DIP());
    voce(u"Indirizzo:\t"_qs, storico->GetIND_DIP());
    voce(u"Città:\t\t"_qs, storico->GetCOM_DIP());
    voce(u"Data nascita:\t"_qs, DataDocumento(d.GetDAT_NAS()));
    voce(u"Mansione:\t"_qs, DescrizioneVoce(storico->GetMansione()));
    voce(u"Ditta:\t\t"_qs, c.azienda->GetNOM_AZI());
    voce(u"Data visita:\t"_qs, DataDocumento(visita.GetDAT_VIS()));

    // The row is read once: the accessor reads it again on every call.
    Audio *letta = visita.GetAudio();
    // Stands in when the visit has no audiometry row, so the code below can read audio without
    // testing for null. It must live as long as the reference that may be bound to it.
    Audio nessuna(core::tstrUpdate, records::DatabaseDi(visita));
    Audio &audio = letta ? *letta : nessuna;
    voce(u"Condotta in:\t"_qs, core::GetDescrizioneAmbienteAudiometria(audio.GetAMBIENTE()));
    voce(u"Lex dB(A):\t"_qs,
         records::GetValoreRischioRumore(visita.GetCOD_AZI(), visita.GetCOD_DIP(), visita.GetDAT_VIS(),
                                         records::DatabaseDi(visita)));
    voce(u"Raffreddore:\t"_qs, core::ConvertiBooleanoInSiNo(audio.GetRAFFREDDORE()));
    voce(u"Tappo cerume: "_qs, TestoTappoCerume(audio), 0);
    voce(u"Riposo acustico: "_qs, TestoRiposoAcustico(audio), 0);

    if (o.grafico) {
        // Without a picture the insertion is skipped, yet the blank line after it is still
        // written. The visit's code goes into the name, "audiogramma_42.bmp" for visit 42, so
        // pictures of different visits have different names.
        if (const QImage grafico = Audiogramma(renderer); !grafico.isNull())
            e.InserisciImmagine(grafico, u"audiogramma_%1.bmp"_qs.arg(visita.GetCOD_VIS()));
        RigaVerdana(e, {}, s.StileNormale, true, 9);
    }
    if (o.valori) {
        // The table is drawn with characters and needs a fixed-width font for its bars to line up.
        const auto courier = [&](const QString &t) {
            ScriviRiga(e, t, s.StileNormale, u"Courier New"_qs, Qt::black, true, J, 10);
        };
        // Calls the given getter on this visit's row and pads the threshold to the three
        // characters the columns allow for.
        const auto cella = [&](Soglia soglia) { return FormattaCampo(u"%3s"_qs, (audio.*soglia)()); };
        courier(kSeparatoreSoglie);
        courier(u"    |         |  Dx Aereo  |  Sx Aereo  |  Dx Osseo  |  Sx Osseo  |"_qs);
        courier(kSeparatoreSoglie);
        // A separator follows each row and so also closes the table: 3 heading lines and 8 times 2
        // make 19 lines.
        for (const RigaSoglie &r : kRigheSoglie) {
            courier(QString::fromUtf16(r.prefisso) + cella(r.dxAerea) + kTraSoglie + cella(r.sxAerea) + kTraSoglie
                    + cella(r.dxOssea) + kTraSoglie + cella(r.sxOssea) + u"    |"_qs);
            courier(kSeparatoreSoglie);
        }
        RigaVerdana(e, {}, s.StileNormale, true, 9);
    }
    if (audio.GetVA_VO() == 1)
        RigaVerdana(e, u"Via area = Via ossea"_qs, s.StileGrassetto, true, 10);
    // The result is kept on the visit itself, the diagnosis on the audiometry row.
    RigaVerdana(e, u"Risultato:\t"_qs, s.StileGrassetto, false, 10);
    RigaVerdana(e, visita.GetVAL_RIS(), s.StileGrassetto, true, 10);
    RigaVerdana(e, u"Diagnosi:\t"_qs, s.StileNormale, false, 10);
    RigaVerdana(e, audio.GetDIAGN(), s.StileGrassetto, true, 10);
    return ChiudiLettera(e, visita, c, false, o);
}

// The lambda captures by reference, and the outcome of the composition goes back to the caller.
core::Esito ScriviAudiometria(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                              const OpzioniAudiometria &opzioni, core::RendererAudiogramma &renderer,
                              ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviAudiometria(editor, visita, tipoDocumento, opzioni, renderer);
    });
}

} // namespace vorkan::documents
