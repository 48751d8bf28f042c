// The health report written on its DOCX template.
#include "core/base/apritorefile.h"
#include "core/base/orologio.h"
#include "core/files/servizifile.h"
#include "documents/composer/testirelazione.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/generapdf.h"
#include "reports/operazioniword.h"
#include "reports/relazionesanitaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::reports {

using core::Esito;

namespace {

// The path is appended in parentheses only when the reason does not already contain it, so a
// message that names its file does not show it twice. The result is a failed Esito that callers
// return directly.
Esito ErroreScrittura(const QString &motivo, const QString &file)
{
    QString testo = motivo;
    if (!testo.contains(file))
        testo += u" ("_qs + file + u')';
    return Esito::fallito(u"Sono occorsi i seguenti errori: "_qs + testo);
}

// The destination with only its extension changed: the folder keeps its letter case.
QString PercorsoPdf(const QString &destinazione)
{
    // completeBaseName drops only the last extension, so "visite.2024.docx" becomes
    // "visite.2024.PDF" and inner dots survive.
    const QFileInfo info(destinazione);
    return info.dir().filePath(info.completeBaseName() + u".PDF"_qs);
}

} // namespace

// Filling works on private copies: the template goes to "relazione.docx", the filled result to
// "compilata.docx", and the destination is touched only after every table and image has been
// written. Format 1 delivers the document itself, format 2 its PDF.
Esito TRelazioneSanitaria::GeneraDocumento(const QString &modello, const QString &destinazione, int formato) const
{
    if (formato != 1 && formato != 2)
        return Esito::fallito(u"La relazione sanitaria si produce solo come documento o come PDF."_qs);
    // The folder and its contents are deleted at every return, so the finished file must be
    // written outside it before the end.
    QTemporaryDir lavoro;
    if (!lavoro.isValid())
        return Esito::fallito(u"Impossibile creare una cartella temporanea."_qs, lavoro.errorString());
    const QString copia = lavoro.filePath(u"relazione.docx"_qs);
    // A ".doc" template is filled in its DOCX form, converted once.
    QString prototipo = modello;
    // A missing template skips the conversion and goes on to the copy step, whose log supplies the
    // error text.
    if (QFileInfo::exists(modello))
        if (Esito e = documents::PrototipoModerno(modello, prototipo); !e)
            return ErroreScrittura(e.messaggio, modello);
    QStringList log;
    if (!core::CopiaFile(prototipo, copia, log))
        return Esito::fallito(u"Sono occorsi errori durante la copia del prototipo della relazione nella sua "
                              "destinazione: \n"_qs
                              + log.join(u'\n'));
    documents::TDocumentoWord doc;
    // The error names the template, because the temporary copy's path would mean nothing to the
    // user.
    if (Esito e = doc.Apri(copia); !e)
        return ErroreScrittura(e.messaggio, modello);
    const QString periodo =
        u"DAL "_qs + documents::DataRelazione(DaData) + u" AL "_qs + documents::DataRelazione(AData);
    // Bookmark names are unique within a Word document, so the company name needs two entries to
    // appear in two places.
    const std::pair<const char16_t *, QString> segnalibri[] = {
        {u"nomeDottore", NomeDottore},
        {u"specializzazione", Specializzazione},
        {u"secondaRiga", SecondaRiga},
        {u"nomeAzienda", NomeAzienda},
        {u"periodoRelazione", periodo},
        {u"annoRelazione", QString::number(AnnoRelazione)},
        {u"introduzione", Introduzione},
        {u"nomeAzienda2", NomeAzienda},
        {u"indirizzoAzienda", IndirizzoAzienda},
        {u"stabilimentoAzienda", StabilimentoAzienda},
        {u"attivitaAzienda", AttivitaAzienda},
        {u"datiDipendentiAzienda", QString()},
        {u"comunicazioniAllAzienda", ComunicazioniAzienda},
        {u"cicloProduttivo", CicloProduttivo},
        {u"firma", Firma},
        {u"dataStampa", documents::DataRelazione(core::Oggi())},
    };
    for (const auto &[nome, valore] : segnalibri)
        ScriviSegnalibro(doc, valore, QString::fromUtf16(nome));
    core::GetAvanzamento().ImpostaTesti(u"Generazione stampa"_qs, {}, {});
    if (Esito e = ScriviAccertamentiSanitari(doc); !e)
        return ErroreScrittura(e.messaggio, modello);
    // The signature picture is optional: an empty path or an absent file leaves the report without
    // it. A file that exists but cannot be inserted stops the generation.
    const QString firma = core::GetFileFirmaDottore(NomeMedicoAzienda);
    if (!firma.isEmpty() && QFileInfo::exists(firma))
        if (Esito e = InserisciImmagineSegnalibro(doc, firma, u"immagine_firma_dottore"_qs); !e)
            return ErroreScrittura(e.messaggio, firma);
    const QString compilato = lavoro.filePath(u"compilata.docx"_qs);
    if (Esito e = doc.Salva(compilato); !e)
        return ErroreScrittura(e.messaggio, compilato);
    QString prodotto;
    if (formato == 2) {
        prodotto = PercorsoPdf(destinazione);
        // The conversion shows its own failure and leaves an old file as it was.
        if (!documents::GeneraPDF(compilato, prodotto))
            return Esito::fallito(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF."_qs);
    } else {
        prodotto = destinazione;
        // QFile::copy refuses to overwrite, so an earlier document has to go first. If it cannot
        // be removed, the copy fails and the error is reported.
        QFile::remove(prodotto);
        if (!QFile::copy(compilato, prodotto))
            return ErroreScrittura(u"Impossibile scrivere il documento."_qs, prodotto);
    }
    (void)core::ApriFile(prodotto);
    return Esito::riuscito();
}

} // namespace vorkan::reports
