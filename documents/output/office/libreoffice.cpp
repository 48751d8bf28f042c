#include "documents/output/office/libreoffice.h"

#include "core/files/cartelle.h"
#include "core/files/lanciatore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace vorkan::documents {

using core::Esito;

namespace {

// LibreOffice 7.4 stops after about 246 files of one run and still ends without an error:
// a list converts in runs of at most this many.
constexpr qsizetype kConversioniPerRun = 100;

// Calc recalculates every formula on load, so that a workbook written without cached
// values converts with its totals. A profile that last saw a version above any installed
// one skips the graphics self-test a new version runs first: 1.1 of the 1.6 CPU-s of a
// conversion (LibreOffice 7.4), for a screen the headless run never has.
const char kRegistroProfilo[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>99.9</value></prop></item>
</oor:items>
)";

bool PreparaProfilo(const QString &profilo)
{
    if (!QDir().mkpath(profilo + u"/user"_qs))
        return false;
    QFile f(profilo + u"/user/registrymodifications.xcu"_qs);
    return f.open(QIODevice::WriteOnly) && f.write(kRegistroProfilo) > 0;
}

QString Canonico(const QString &file)
{
    const QFileInfo f(file);
    const QString c = f.canonicalFilePath();
    return c.isEmpty() ? f.absoluteFilePath() : c;
}

// The output replaces the target through a file beside it, renamed when complete.
Esito SostituisciDestinazione(const QString &prodotto, const QString &destinazione)
{
    QFile in(prodotto);
    if (!in.open(QIODevice::ReadOnly))
        return Esito::fallito(u"Impossibile leggere il file convertito di "_qs + destinazione, in.errorString());
    QSaveFile out(destinazione);
    if (!out.open(QIODevice::WriteOnly))
        return Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, out.errorString());
    while (!in.atEnd()) {
        const QByteArray blocco = in.read(1 << 16);
        if (blocco.isEmpty() || out.write(blocco) != blocco.size()) {
            out.cancelWriting();
            return Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, out.errorString());
        }
    }
    if (!out.commit())
        return Esito::fallito(u"Impossibile scrivere il file "_qs + destinazione, out.errorString());
    return Esito::riuscito();
}

} // namespace

QString ArgomentoConversione(FormatoConversione formato, int foglio)
{
    switch (formato) {
    case FormatoConversione::Pdf:
        return u"pdf:writer_pdf_Export"_qs;
    case FormatoConversione::Doc:
        return u"doc:MS Word 97"_qs;
    case FormatoConversione::Xls:
        return u"xls:MS Excel 97"_qs;
    case FormatoConversione::Docx:
        return u"docx:MS Word 2007 XML"_qs;
    case FormatoConversione::Xlsx:
        return u"xlsx:Calc MS Excel 2007 XML"_qs;
    case FormatoConversione::Csv:
        // Comma, double quote, UTF-8 (76), from line 1, ..., the sheet to export.
        return u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,"_qs
            + QString::number(std::max(1, foglio));
    }
    return {};
}

Esito ConvertiDocumenti(const QList<Conversione> &conversioni, FormatoConversione formato, int foglio, int timeoutMs)
{
    if (conversioni.isEmpty())
        return Esito::riuscito();
    const auto fallito = [&](const QString &file, const QString &motivo) {
        return Esito::fallito(u"Conversione del file "_qs + file + u" non riuscita: "_qs + motivo);
    };
    for (const Conversione &c : conversioni) {
        if (!QFileInfo(c.sorgente).isFile())
            return fallito(c.sorgente, u"il file non esiste."_qs);
        if (c.destinazione.isEmpty() || Canonico(c.sorgente) == Canonico(c.destinazione))
            return fallito(c.sorgente, u"il file di destinazione coincide con l'originale."_qs);
    }
    const QString programma = core::TrovaProgramma(core::GetProgrammaLibreOffice());
    if (programma.isEmpty())
        return fallito(conversioni.first().sorgente, u"LibreOffice (soffice) non è installato."_qs);

    // The inputs, the outputs and a new profile in a private folder: no other instance
    // of the suite takes the job over and the user's own profile is never touched.
    const QString privata = core::GetCartellaTempWindows();
    if (privata.isEmpty())
        return fallito(conversioni.first().sorgente, u"cartella temporanea privata non disponibile."_qs);
    QTemporaryDir lavoro(privata + u"conversione-XXXXXX"_qs);
    if (!lavoro.isValid())
        return fallito(conversioni.first().sorgente, lavoro.errorString());
    const QString ingressi = lavoro.filePath(u"ingressi"_qs);
    const QString uscita = lavoro.filePath(u"uscita"_qs);
    const QString profilo = lavoro.filePath(u"profilo"_qs);
    if (!QDir().mkpath(ingressi) || !QDir().mkpath(uscita) || !PreparaProfilo(profilo))
        return fallito(conversioni.first().sorgente, u"impossibile preparare la cartella di lavoro."_qs);

    // A unique plain name: two inputs of one name, or a name starting with "-", convert.
    const auto nome = [](qsizetype i) { return u"documento"_qs + QString::number(i + 1); };
    QStringList copie;
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        const QString suffisso = QFileInfo(conversioni[i].sorgente).suffix().toLower();
        const QString copia = ingressi + u'/' + nome(i) + (suffisso.isEmpty() ? QString() : u'.' + suffisso);
        if (!QFile::copy(conversioni[i].sorgente, copia))
            return fallito(conversioni[i].sorgente, u"impossibile copiarlo nella cartella di lavoro."_qs);
        copie.append(copia);
    }

    // The runs share the profile, one after the other; what each printed explains its missing files.
    const int limite = timeoutMs > 0 ? timeoutMs : core::GetTimeoutLibreOfficeMs();
    const QStringList opzioni{u"--headless"_qs, u"--norestore"_qs,
                              u"-env:UserInstallation="_qs + QUrl::fromLocalFile(profilo).toString(QUrl::FullyEncoded),
                              u"--convert-to"_qs, ArgomentoConversione(formato, foglio), u"--outdir"_qs, uscita};
    QStringList uscite;
    for (qsizetype inizio = 0; inizio < conversioni.size(); inizio += kConversioniPerRun) {
        const qsizetype quante = std::min(kConversioniPerRun, conversioni.size() - inizio);
        const QStringList argomenti = opzioni + copie.mid(inizio, quante);
        const qint64 totale = qint64(limite) * quante;
        const core::EsitoProgramma esito = core::EseguiProgramma(
            programma, argomenti, int(std::min<qint64>(totale, std::numeric_limits<int>::max())), lavoro.path());
        if (!esito.avviato)
            return fallito(conversioni[inizio].sorgente, esito.errore);
        if (esito.scaduto)
            return fallito(conversioni[inizio].sorgente, u"tempo massimo di conversione superato ("_qs
                                                             + QString::number(double(totale) / 1000.0) + u" s)."_qs);
        uscite.append(QString::fromLocal8Bit(esito.uscita).trimmed());
    }
    // Every output is checked before any target is touched.
    QStringList prodotti;
    QStringList mancanti;
    QString motivo;
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        // The output takes the extension the conversion names before its filter.
        prodotti.append(uscita + u'/' + nome(i) + u'.' + ArgomentoConversione(formato).section(u':', 0, 0));
        // A CSV of a chosen sheet is named after the sheet too ("documento1-Foglio2.csv").
        if (formato == FormatoConversione::Csv && !QFileInfo::exists(prodotti[i])) {
            const QStringList candidati = QDir(uscita).entryList({nome(i) + u"-*.csv"_qs}, QDir::Files);
            if (candidati.size() == 1)
                prodotti[i] = uscita + u'/' + candidati.first();
        }
        if (QFileInfo(prodotti[i]).size() <= 0) {
            const QString &testo = uscite[i / kConversioniPerRun];
            if (mancanti.isEmpty())
                motivo = testo.isEmpty() ? u"nessun file prodotto."_qs : testo;
            mancanti.append(conversioni[i].sorgente);
        }
    }
    if (mancanti.size() == 1)
        return fallito(mancanti.first(), motivo);
    if (!mancanti.isEmpty())
        return Esito::fallito(u"Conversione dei file "_qs + mancanti.join(u", "_qs) + u" non riuscita: "_qs + motivo);
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        if (Esito e = SostituisciDestinazione(prodotti[i], conversioni[i].destinazione); !e)
            return e;
    }
    return Esito::riuscito();
}

Esito ConvertiDocumento(const QString &sorgente, const QString &destinazione, FormatoConversione formato,
                        int timeoutMs)
{
    return ConvertiDocumenti({{sorgente, destinazione}}, formato, 1, timeoutMs);
}

} // namespace vorkan::documents
