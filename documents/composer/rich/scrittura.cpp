/*
 * Puts text, pictures and signature blocks into the report editor. ScriviRiga is the one way text
 * goes in here: it sets alignment and spacing, then inserts runs and breaks, and the other writers
 * are sequences of such calls that leave a paragraph open or close it. Pictures go through
 * LeggiImmagine, which separates a missing file (success, nothing to insert) from an unreadable
 * one (a failed Esito). The editor's composition context supplies the database and says through
 * PiuDottori whether a doctor's name is looked up for the signature picture.
 */
#include "documents/composer/rich/scrittura.h"

#include "core/files/servizifile.h"
#include "documents/composer/contestocomposizione.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/visita.h"

#include <QFileInfo>
#include <QImageReader>

namespace vorkan::documents {

namespace {

// A picture of the images folder; an empty picture, no error, when the file is missing.
core::Esito LeggiImmagine(const QString &file, const char *formato, const QString &errore, QImage &immagine)
{
    // Cleared first, so an early return gives a null picture; callers read success plus a null
    // picture as a missing file.
    immagine = {};
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return core::Esito::riuscito();
    QImageReader lettore(file, formato);
    // The given format, or the file's extension when formato is null, counts in choosing the
    // decoder, not the content alone.
    lettore.setDecideFormatFromContent(false);
    immagine = lettore.read();
    if (immagine.isNull())
        return core::Esito::fallito(errore + file, lettore.errorString());
    return core::Esito::riuscito();
}

core::Esito InserisciImmagineFirma(Editor &editor, const QString &file)
{
    QImage immagine;
    const core::Esito e = LeggiImmagine(file, "jpeg", u"Immagine della firma non leggibile: "_qs, immagine);
    if (!e)
        return e;
    if (!immagine.isNull())
        editor.InserisciImmagine(immagine, QFileInfo(file).fileName());
    // Runs without a picture too, so a missing signature still takes one right-aligned paragraph.
    // Size 0 has no effect, as an empty text builds no format.
    ScriviRiga(editor, {}, StilePiano, u"Verdana"_qs, Qt::black, true, R, 0);
    return core::Esito::riuscito();
}

// "Il medico del lavoro" / "Il medico competente".
QString TitoloMedico(bool medicoDelLavoro)
{
    return u"Il"_qs + (medicoDelLavoro ? u" medico del lavoro"_qs : u" medico competente"_qs);
}

// The title line and the name lines of the signature blocks.
void ScriviBloccoFirma(Editor &editor, bool medicoDelLavoro, bool stampaTitolo, bool risparmioInchiostro,
                       const QString &nome, const QString &prefisso, const QString &secondoNome,
                       const QString &prefissoSecondo)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    ContestoComposizione &c = editor.Contesto();
    const QString verdana = u"Verdana"_qs;
    ScriviRiga(editor, {}, s.StileNormale, verdana, Qt::black, true, J, 9);
    int spazi = 114;
    if (stampaTitolo) {
        const QString titolo = TitoloMedico(medicoDelLavoro);
        // Both titles are 20 characters long, which gives 133 - 20 = 113 blanks. Short names below
        // reuse this indent to start under the title; with no title they start after 114.
        spazi = titolo.size() < 19 ? 114 : 133 - int(titolo.size());
        ScriviRiga(editor, Spazi(spazi) + titolo, s.StileNormale, verdana, Qt::black, true, J, 9);
    }
    const auto riga = [&](const QString &chi, const QString &pre) {
        const QString completo = c.CorreggiTitolo(core::TitolaDottore(chi, pre));
        // Measured on the full name, after the prefix is added and the title corrected. From 20
        // characters on, the name starts further left to have room: after 102 blanks, or 96 under
        // the variant.
        const int rientro = completo.size() < 20
            ? spazi
            : (c.Variante(core::Interruttore::VarianteRientroFirmaCorto) ? 96 : 102);
        ScriviRiga(editor, Spazi(rientro), s.StileNormale, verdana, Qt::black, false, J, 9);
        ScriviRiga(editor, completo, StileBold, verdana, Qt::black, true, J, 10);
    };
    riga(nome, prefisso);
    if (!secondoNome.isEmpty())
        riga(secondoNome, prefissoSecondo);
}

// Any value but 2, the 0 of a missing doctor included, gives the masculine form.
QString PrefissoDottore(int sesso) { return sesso == 2 ? u"Dr.ssa "_qs : u"Dr. "_qs; }

} // namespace

void ScriviRiga(Editor &editor, const QString &testo, Stile stile, const QString &nomeFont, const QColor &coloreFont,
                bool aCapo, int allineamento, int dimensione, int interlinea, int numeroTab,
                const QColor &coloreSfondo)
{
    switch (allineamento) {
    case J:
        editor.ImpostaAllineamento(Allineamento::Giustificato);
        break;
    case R:
        editor.ImpostaAllineamento(Allineamento::Destra);
        break;
    case C:
        editor.ImpostaAllineamento(Allineamento::Centro);
        break;
    default:
        break;
    }
    editor.ImpostaInterlinea(interlinea < 1 ? 0 : interlinea);
    // Tabs follow the text, and a negative count is none. Tabs alone still make a run; an empty
    // text without them writes nothing but the final break, if asked for.
    const QString tutto = testo + QString(qMax(0, numeroTab), u'\t');
    if (!tutto.isEmpty()) {
        const FormatoCarattere f{nomeFont, dimensione, stile, coloreFont.isValid() ? coloreFont : QColor(Qt::black),
                                 coloreSfondo.isValid() ? coloreSfondo : QColor(Qt::white)};
        // Most runs hold no line break: they go in as they are.
        if (!tutto.contains(u'\r') && !tutto.contains(u'\n')) {
            editor.InserisciTesto(tutto, f);
            if (aCapo)
                editor.ACapo();
            return;
        }
        QString righe = tutto;
        // The pair is replaced before the lone carriage return, otherwise one Windows line end
        // would count as two breaks.
        righe.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
        const QStringList parti = righe.split(u'\n');
        for (qsizetype i = 0; i < parti.size(); ++i) {
            // Breaks go between parts, so two parts make one break here and a second at the end
            // only with aCapo; an empty part in the middle leaves a blank paragraph.
            if (i > 0)
                editor.ACapo();
            if (!parti[i].isEmpty())
                editor.InserisciTesto(parti[i], f);
        }
    }
    if (aCapo)
        editor.ACapo();
}

StiliCarattere ImpostaStiliCarattere(bool risparmioInchiostro)
{
    // Ink saving drops bold alone: the underlined and italic combinations keep their other
    // attribute. The values go to StiliCarattere by position, so their order matters.
    const Stile grassetto = risparmioInchiostro ? StilePiano : StileBold;
    return {StilePiano,           grassetto,  grassetto | StileUnderline, StileUnderline, grassetto | StileItalic,
            StileItalic};
}

core::Esito InserisciLogo(Editor &editor)
{
    const QString file = core::GetFileLogo();
    QImage logo;
    const core::Esito e = LeggiImmagine(file, nullptr, u"Immagine del logo non leggibile: "_qs, logo);
    // Two cases leave here with nothing written: an unreadable logo, with its error, and a missing
    // one, with success.
    if (!e || logo.isNull())
        return e;
    ScriviRiga(editor, {}, StilePiano, u"Georgia"_qs, Qt::black, true, C, 1);
    editor.InserisciImmagine(logo, QFileInfo(file).fileName());
    ScriviRiga(editor, {}, StilePiano, u"Georgia"_qs, Qt::black, true, C, 1);
    return core::Esito::riuscito();
}

core::Esito InserisciFirma(Editor &editor, records::TR_Visita &visita)
{
    const QString dottore = editor.Contesto().PiuDottori() ? visita.GetFIRMA().trimmed() : QString();
    return InserisciImmagineFirma(editor, core::GetFileFirmaDottore(dottore));
}

core::Esito InserisciFirmaMedicoAzienda(Editor &editor, int codiceAzienda)
{
    QString nome, secondo, telefono;
    int sesso = 0;
    // Without PiuDottori the name stays empty and no doctor's data are read.
    if (editor.Contesto().PiuDottori())
        records::CaricaDatiDottoreAzienda(codiceAzienda, nome, secondo, telefono, sesso, editor.Contesto().Db());
    return InserisciImmagineFirma(editor, core::GetFileFirmaDottore(nome));
}

void ScriviFirmaMedicoAzienda(Editor &editor, bool medicoDelLavoro, bool stampaTitolo, bool risparmioInchiostro,
                              records::TR_Azienda &azienda)
{
    QString nome, secondo, telefono;
    int sesso = 0;
    azienda.GetDatiDottore(nome, secondo, telefono, sesso);
    ScriviBloccoFirma(editor, medicoDelLavoro, stampaTitolo, risparmioInchiostro, nome, PrefissoDottore(sesso), secondo,
                      PrefissoDottore(sesso));
}

void ScriviFirmaMedicoVisita(Editor &editor, bool medicoDelLavoro, bool stampaTitolo, bool risparmioInchiostro,
                             records::TR_Visita &visita)
{
    QString nome, secondo, telefono;
    int sesso = 0;
    records::CaricaDatiDottoreAzienda(visita.GetCOD_AZI(), nome, secondo, telefono, sesso, records::DatabaseDi(visita));
    // The visit's signature replaces the company doctor's name just loaded, while the second name
    // and its prefix still come from the company.
    nome = visita.GetFIRMA();
    QString prefisso = u"Dr. "_qs;
    if (editor.Contesto().PiuDottori()) {
        const std::unique_ptr<records::TR_Dottore> dottore = visita.GetDottore();
        prefisso = PrefissoDottore(dottore ? dottore->GetSESSO() : 0);
    }
    ScriviBloccoFirma(editor, medicoDelLavoro, stampaTitolo, risparmioInchiostro, nome, prefisso, secondo,
                      PrefissoDottore(sesso));
}

void ScriviValoreRientrato(Editor &editor, const QString &valore, const QString &rientro, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const QString georgia = u"Georgia"_qs;
    QString resto = valore;
    while (!resto.isEmpty()) {
        ScriviRiga(editor, rientro, s.StileNormale, georgia, Qt::black, false, J, 11);
        if (resto.size() <= 30) {
            ScriviRiga(editor, resto, s.StileGrassettoCorsivo, georgia, Qt::black, true, J, 11);
            break;
        }
        // Up to and including the last blank of the first 30; a value without one is cut at 30.
        const qsizetype spazio = resto.left(30).lastIndexOf(u' ');
        // The blank stays at the end of the line it closes. A value of 40 characters with that
        // blank at index 24 is cut into 25 and 15. The cut is at least 1, so the loop advances; an
        // empty value writes nothing, not even the indent.
        const qsizetype taglio = spazio < 0 ? 30 : spazio + 1;
        ScriviRiga(editor, resto.left(taglio), s.StileGrassettoCorsivo, georgia, Qt::black, true, J, 11);
        resto = resto.mid(taglio);
    }
}

void ScriviStabilimentoReparto(Editor &editor, int codiceReparto, const QString &rientro, Stile stile)
{
    core::Database *db = editor.Contesto().Db();
    records::TRL_Reparto reparti(db);
    core::TFiltroReparto perReparto;
    perReparto.SetCodice(codiceReparto);
    // Nothing is written unless the department is found; Elemento(0) relies on this check, as it
    // does on the one for the site below.
    if (!reparti.Carica(perReparto, true))
        return;
    const records::TR_Reparto *reparto = reparti.Elemento(0);
    records::TRL_Azi_Stabilimento stabilimenti(db);
    core::TFiltroAziendaStabilimento perStabilimento;
    perStabilimento.SetCOD_AZI(reparto->GetCOD_AZI());
    perStabilimento.SetCOD_STA(reparto->GetCOD_STA());
    // Code 0 is tested first, so no search is made for a department without a site.
    if (reparto->GetCOD_STA() == 0 || !stabilimenti.Carica(perStabilimento, true))
        return;
    const records::TR_Azi_Stabilimento *s = stabilimenti.Elemento(0);
    const QString georgia = u"Georgia"_qs;
    ScriviRiga(editor, rientro, stile, georgia, Qt::black, false, J, 11);
    ScriviRiga(editor, u"Stab. "_qs + s->GetCOM_STA(), stile, georgia, Qt::black, true, J, 10);
    ScriviRiga(editor, rientro, stile, georgia, Qt::black, false, J, 11);
    ScriviRiga(editor, s->GetIND_STA(), stile, georgia, Qt::black, true, J, 10);
}

} // namespace vorkan::documents
