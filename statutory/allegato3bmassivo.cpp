/*
 * Produces one document per company for a whole run, either workbooks or anonymous report PDFs, in
 * the chosen folder. Both runs turn each company into a request, load its data through the
 * caller's preparazioni object and pick a file name not yet used in the run. A company that fails
 * is listed in esito.fallite and the loop goes on; false with errore is returned when a step
 * shared by the whole run fails. Workbooks are filled in a temporary folder and converted together
 * at the end, while PDFs are copied one by one.
 */
#include "statutory/allegato3bmassivo.h"

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/libreoffice.h"
#include "records/company/dottore.h"
#include "statutory/compilaexcelallegato3b.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/pdfrelazioneanonima.h"
#include "statutory/preparazioniallegato3b.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace vorkan::statutory {

namespace {

// The physician's names for the communication: the doctor's own, empty when not found.
void NomiMedico(const QString &dottore, QString &cognome, QString &nome, core::Database *db)
{
    // Cleared first, so the early return and a failed search both leave empty names.
    cognome.clear();
    nome.clear();
    if (dottore.isEmpty())
        return;
    records::TRL_Dottori dottori(db);
    core::TFiltroDottori filtro;
    filtro.SetNOM_DOT(dottore);
    if (dottori.Carica(filtro, {}, true)) {
        cognome = dottori.Elemento(0)->GetCOG_ALL_3B();
        nome = dottori.Elemento(0)->GetNOM_ALL_3B();
    }
}

// The request of one company of the run.
RichiestaAllegato3B RichiestaMassivo(const AziendaMassivo &azienda, int anno, const QDate &da, const QDate &a,
                                     core::Database *db)
{
    RichiestaAllegato3B r;
    r.azienda = azienda.codice;
    r.anno = anno;
    r.da = da;
    r.a = a;
    r.forzaDipendenti = true;
    NomiMedico(azienda.dottore, r.cognome, r.nome, db);
    return r;
}

// The company's cleaned name, its code added when another company of the run took it.
QString NomeUnico(const AziendaMassivo &azienda, QSet<QString> &nomiUsati)
{
    QString nome = core::PulisciNomeFile(azienda.nome);
    // Compared in lower case because Windows treats such names as the same file. With Alfa already
    // used, ALFA with code 12 becomes ALFA_12.
    if (nomiUsati.contains(nome.toLower()))
        nome += u'_' + QString::number(azienda.codice);
    nomiUsati.insert(nome.toLower());
    return nome;
}

} // namespace

// Takes the first non-empty doctor whose flag is set, else the first non-empty one, else an empty
// string. With doctors A, empty, C and flags false, true, true the result is C; with a single
// false flag the first loop stops after A and the second returns A.
QString DottoreMassivo(const QStringList &dottori, const QList<bool> &firme)
{
    for (qsizetype i = 0; i < dottori.size() && i < firme.size(); ++i)
        if (firme[i] && !dottori[i].isEmpty())
            return dottori[i];
    for (const QString &d : dottori)
        if (!d.isEmpty())
            return d;
    return {};
}

bool GeneraAllegati3BMassivo(const QString &modello, const QString &cartella, int anno, const QDate &da, const QDate &a,
                             const QList<AziendaMassivo> &aziende, bool copiaNeiDocumenti,
                             PreparazioniAllegato3B &preparazioni, EsitoMassivo &esito, QString &errore,
                             core::Database *db)
{
    // The template once as XLSX: every company is then filled at file level.
    QTemporaryDir lavoro(core::GetCartellaTemp() + u"allegati3b_XXXXXX"_qs);
    // lavoro deletes its content when it goes out of scope, so it has to live until the conversion
    // has run.
    const QString base = lavoro.filePath(u"modello.xlsx"_qs);
    {
        documents::TExcel x;
        if (!lavoro.isValid() || !x.Create(modello) || !x.SalvaConNome(base)) {
            errore = u"Errori occorsi durante il caricamento di Excel : "_qs + x.GetErrore();
            return false;
        }
    }
    TOggetto_Allegato3B_2016 dati;
    QSet<QString> nomiUsati;
    QList<documents::Conversione> conversioni;
    // Runs parallel to conversioni: both grow together, so index i means the same company in each.
    // The pointers refer into aziende, which must not change during the call.
    QList<const AziendaMassivo *> convertite;
    for (const AziendaMassivo &azienda : aziende) {
        const RichiestaAllegato3B r = RichiestaMassivo(azienda, anno, da, a, db);
        // dati is shared by all the companies, so it is initialised again before each load.
        dati.Inizializza();
        QStringList errori;
        // Each company's warnings name their company and only its own employees.
        QStringList nonDefiniti, avvisi;
        // No file from a company's partial figures.
        if (!preparazioni.CaricaDatiAllegato3B(r, dati, nonDefiniti, errori)) {
            esito.fallite << azienda.nome;
            for (const QString &motivo : errori)
                esito.errori << azienda.nome + u": "_qs + motivo;
            continue;
        }
        const QString nome = NomeUnico(azienda, nomiUsati);
        // Numbered by accepted workbooks: the first is 0.xlsx, and a company that fails does not
        // advance the number, so the next one reuses it.
        const QString xlsx = lavoro.filePath(QString::number(conversioni.size()) + u".xlsx"_qs);
        documents::TExcel x;
        if (!x.Create(base) || !CompilaExcelAllegato3B(&x, dati, avvisi, nonDefiniti) || !x.SalvaConNome(xlsx)) {
            esito.fallite << azienda.nome;
            continue;
        }
        if (const QString senzaSesso = AvvisoSenzaSesso(dati); !senzaSesso.isEmpty())
            avvisi << senzaSesso;
        for (const QString &avviso : avvisi)
            esito.avvisi << azienda.nome + u": "_qs + avviso;
        conversioni.append({xlsx, QDir(cartella).filePath(nome + u".xls"_qs)});
        convertite.append(&azienda);
    }
    // No workbook reaches the folder unless every one converted.
    if (const core::Esito e = documents::ConvertiDocumenti(conversioni, documents::FormatoConversione::Xls); !e.ok) {
        // The whole run ends here, before esito.file has received a path.
        errore = e.messaggio + u"\r\n"_qs + e.dettagli;
        return false;
    }
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        const QString &file = conversioni[i].destinazione;
        // Listed before the copy: a failed copy adds an error line, but the file still counts as
        // produced.
        esito.file << file;
        if (!copiaNeiDocumenti)
            continue;
        const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, convertite[i]->codice, 0, db);
        // A company folder that is missing, or a copy that fails, is named in the closing message.
        const auto copia = [&]() -> QString {
            if (!documenti.ok)
                return documenti.errore.isEmpty() ? u"percorso documenti non trovato"_qs : documenti.errore;
            if (!QFileInfo(documenti.percorso).isDir())
                return u"la cartella "_qs + documenti.percorso + u" non esiste"_qs;
            QStringList log;
            // Uses the company name without the suffix from NomeUnico, since the copy goes under
            // the path generated for this company's code.
            const QString nome = core::PulisciNomeFile(u"RELAZIONE_ALL_3B_"_qs + convertite[i]->nome + u".xls"_qs);
            if (!core::CopiaFile(file, QDir(documenti.percorso).filePath(nome), log))
                return log.isEmpty() ? u"copia non riuscita"_qs : log.join(u"\r\n"_qs);
            return {};
        };
        if (const QString motivo = copia(); !motivo.isEmpty())
            esito.errori << convertite[i]->nome + u": copia nei documenti dell'azienda non riuscita: "_qs + motivo;
    }
    // Also true when some companies failed; the caller finds them in esito.fallite.
    return true;
}

bool GeneraRelazioniAnonimeMassivo(const QString &cartella, int anno, const QDate &da, const QDate &a,
                                   const QList<AziendaMassivo> &aziende, PreparazioniAllegato3B &preparazioni,
                                   EsitoMassivo &esito, QString &errore, core::Database *db)
{
    QString prototipi, base;
    // Checked once before the loop, so a failure ends the run before a company is handled.
    if (!ControllaFilePdfBaseRsm(prototipi, base, errore))
        return false;
    // The inspections of the reference year unless both dates are set.
    const bool periodo = da.isValid() && a.isValid();
    // Both dates count or neither: for 2023 with only da set, the inspection is searched from 1
    // January to 31 December 2023, while the request still carries da and a as given.
    const QDate daSopralluogo = periodo ? da : QDate(anno, 1, 1);
    const QDate aSopralluogo = periodo ? a : QDate(anno, 12, 31);
    QSet<QString> nomiUsati;
    QStringList nonDefiniti;
    for (const AziendaMassivo &azienda : aziende) {
        TOggetto_Allegato3B_2008 dati;
        QStringList errori;
        if (!preparazioni.CaricaDatiRelazioneAnonima(RichiestaMassivo(azienda, anno, da, a, db), dati, nonDefiniti,
                                                     errori)) {
            esito.fallite << azienda.nome;
            continue;
        }
        const QDate sopralluogo = UltimoSopralluogo(azienda.codice, daSopralluogo, aSopralluogo, db);
        QString motivo;
        const QString documento = GeneraPdfRelazioneAnonima(
            azienda.codice, dati.Anno, ValoriPdfRelazioneAnonima(VociRelazioneSanitariaRsm(dati, sopralluogo)),
            motivo, esito.avvisi, db);
        QStringList log;
        const QString file = QDir(cartella).filePath(NomeUnico(azienda, nomiUsati) + u".pdf"_qs);
        // An empty path means no PDF was made, and the copy is then skipped; the error line takes
        // motivo in that case and the copy log otherwise.
        if (documento.isEmpty() || !core::CopiaFile(documento, file, log)) {
            esito.fallite << azienda.nome;
            esito.errori << azienda.nome + u": "_qs + (documento.isEmpty() ? motivo : log.join(u"\r\n"_qs));
            continue;
        }
        esito.file << file;
    }
    return true;
}

} // namespace vorkan::statutory
