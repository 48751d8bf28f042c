#include "core/documents/archiviodocumenti.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/registro.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace vorkan::core {

namespace {

// The folders of the last import into a company's and into an employee's archive, for
// the whole run.
QString g_ultimaImportazioneAzienda;
QString g_ultimaImportazioneDipendente;

void MostraErrorePercorso(const QString &errore)
{
    Informa(u"Non è stato possibile generare il percorso dei documenti per il seguente problema:\n"_qs + errore);
}

// The row's file when it is there; the message otherwise.
bool FileEsistente(const QString &cartella, const RigaArchivio &riga, QString &file)
{
    file = FileRigaArchivio(cartella, riga);
    if (QFileInfo(file).isFile())
        return true;
    Informa(u"Non trovato il file :\n"_qs + file);
    return false;
}

} // namespace

EsitoPercorso GetCartellaArchivio(const ProprietarioArchivio &p, Database *db)
{
    if (p.codiceAzienda != 0 || p.codiceDipendente != 0)
        // An employee's archive is his own folder, whichever company he is given with.
        return GeneraPercorsoDocumenti(p.IsArchivioAzienda(), p.IsArchivioDipendente(), p.codiceAzienda,
                                       p.codiceDipendente, db);
    if (p.annoPreventivo != 0 && p.numeroPreventivo != 0)
        return GeneraPercorsoDocumentiPreventivo(p.annoPreventivo, p.numeroPreventivo, db);
    return {false, {}, u"Nessun archivio per il documento."_qs};
}

std::optional<QString> CercaCartellaArchivio(const ProprietarioArchivio &proprietario, Database *db)
{
    const EsitoPercorso e = GetCartellaArchivio(proprietario, db);
    if (!e.ok) {
        MostraErrorePercorso(e.errore);
        return std::nullopt;
    }
    return e.percorso;
}

int IconaTipoDocumento(const QString &tipo)
{
    static const QList<std::pair<QStringList, int>> icone = {
        {{u"RTF"_qs, u"DOC"_qs, u"RTFZS"_qs, u"DOCZS"_qs, u"DOCX"_qs, u"DOCXZS"_qs}, 0},
        {{u"PDF"_qs, u"PDFZS"_qs}, 1},
        {{u"XLS"_qs, u"XLSZS"_qs, u"XLSX"_qs, u"XLSXZS"_qs}, 2},
        {{u"JPG"_qs, u"JPEG"_qs, u"JPGZS"_qs, u"JPEGZS"_qs, u"BMP"_qs, u"GIF"_qs, u"BMPZS"_qs, u"GIFZS"_qs, u"TIF"_qs,
          u"PNG"_qs, u"TIFZS"_qs, u"PNGZS"_qs},
         3},
        {{u"TXT"_qs, u"TXTZS"_qs}, 4},
        {{u"DIR"_qs}, 5},
        {{u"ODT"_qs, u"ODTZS"_qs}, 6},
    };
    for (const auto &[tipi, icona] : icone) {
        if (tipi.contains(tipo))
            return icona;
    }
    return -1;
}

QString TestoDimensioneDocumento(qint64 byte, bool *grassetto)
{
    constexpr qint64 kMega = 1048576;
    const bool mega = byte > kMega;
    if (grassetto)
        *grassetto = mega;
    const QLocale locale;
    return mega ? locale.toString(double(byte) / double(kMega), 'f', 2) + u" MB"_qs
                : locale.toString(double(byte) / 1024.0, 'f', 2) + u" KB"_qs;
}

QList<RigaArchivio> ElencaRigheArchivio(const QString &cartella, const QStringList &esclusioni)
{
    const QFileInfoList voci = ElencaInfoFileCartella(cartella, esclusioni, true);
    // Sorted on the instant taken once per row: comparing local date-times converts
    // both sides on every comparison.
    std::vector<std::pair<qint64, RigaArchivio>> ordinate;
    ordinate.reserve(size_t(voci.size()));
    for (const QFileInfo &voce : voci) {
        RigaArchivio r;
        const QString nome = voce.fileName();
        const qsizetype punto = nome.lastIndexOf(u'.');
        qint64 istante = std::numeric_limits<qint64>::min();
        if (punto < 0) {
            r.nome = nome;
            r.tipo = u"DIR"_qs;
        } else {
            r.nome = nome.left(punto);
            r.tipo = nome.mid(punto + 1).toUpper();
            r.modifica = voce.lastModified();
            r.dimensione = voce.size();
            if (r.modifica.isValid())
                istante = r.modifica.toMSecsSinceEpoch();
        }
        ordinate.emplace_back(istante, std::move(r));
    }
    // Newest first; folders carry no date and go last.
    std::stable_sort(ordinate.begin(), ordinate.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<RigaArchivio> righe;
    righe.reserve(qsizetype(ordinate.size()));
    for (auto &o : ordinate)
        righe.append(std::move(o.second));
    return righe;
}

std::optional<ContenutoArchivio> CaricaArchivioDocumenti(const ProprietarioArchivio &p, Database *db)
{
    const std::optional<QString> cartella = CercaCartellaArchivio(p, db);
    if (!cartella)
        return std::nullopt;
    // The employees' own folders lie in the company's one when PATH_DIP_IN_AZI is on.
    const QStringList esclusioni = p.IsArchivioAzienda() ? ElencaNomiDipendentiAzienda(p.codiceAzienda, db)
                                                         : QStringList();
    return ContenutoArchivio{*cartella, ElencaRigheArchivio(*cartella, esclusioni)};
}

QString FileRigaArchivio(const QString &cartella, const RigaArchivio &riga, bool perAnteprima)
{
    const QString nome = perAnteprima && (riga.tipo.isEmpty() || riga.IsCartella()) ? riga.nome
                                                                                    : riga.nome + u'.' + riga.tipo;
    // The type is shown in capitals, the file keeps the case it has on disk.
    return TrovaFile(cartella, nome);
}

namespace {

// The row's file ready to be read: a type off the strict list is refused with its
// message, a protected document gives its plain copy. Empty when refused.
QString DocumentoLeggibile(const QString &cartella, const RigaArchivio &riga)
{
    const QString file = FileRigaArchivio(cartella, riga, true);
    if (!IsEstensioneDocumentoAmmessa(file) || !QFileInfo(file).isFile()) {
        Informa(u"Non è stato possibile aprire questo tipo di File."_qs);
        return {};
    }
    return IsDocumentoProtetto(file) ? SproteggiDocumento(file, true, true) : file;
}

} // namespace

bool AnteprimaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga)
{
    const QString daAprire = DocumentoLeggibile(cartella, riga);
    if (daAprire.isEmpty())
        return false;
    if (const EsitoApertura e = ApriFile(daAprire); !e) {
        Informa(MessaggioMancataApertura(e, daAprire));
        return false;
    }
    return true;
}

bool StampaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga)
{
    if (riga.nome.isEmpty())
        return false;
    const QString daStampare = DocumentoLeggibile(cartella, riga);
    if (daStampare.isEmpty())
        return false;
    UfficioDocumenti *ufficio = GetUfficioDocumenti();
    const Esito e = ufficio ? ufficio->StampaDocumento(daStampare, {}, riga.nome)
                            : Esito::fallito(u"Stampa non disponibile: "_qs + daStampare);
    if (!e) {
        qCWarning(registroDocumenti).noquote() << "not printed:" << riga.nome << e.messaggio;
        Informa(e.messaggio);
        return false;
    }
    return true;
}

void StampaDocumentiArchivio(const QString &cartella, const QList<RigaArchivio> &righe)
{
    UfficioDocumenti *ufficio = GetUfficioDocumenti();
    if (!ufficio) {
        Informa(u"Stampa non disponibile."_qs);
        return;
    }
    QStringList saltati;
    GetAvanzamento().Apri(int(righe.size()), u"Stampa in corso"_qs);
    for (const RigaArchivio &r : righe) {
        if (r.nome.isEmpty()) {
            GetAvanzamento().Aggiorna(1);
            continue;
        }
        const bool stampabile = r.tipo == u"DOC"_qs || r.tipo == u"DOCX"_qs || r.tipo == u"PDF"_qs;
        const Esito e = stampabile ? ufficio->StampaDocumento(FileRigaArchivio(cartella, r), {}, r.nome)
                                   : Esito::fallito({});
        if (!e) {
            if (stampabile)
                qCWarning(registroDocumenti).noquote() << "not printed:" << r.nome << e.messaggio;
            saltati.append(r.nome + u'.' + r.tipo);
        }
        GetAvanzamento().Aggiorna(1);
    }
    GetAvanzamento().Chiudi();
    if (!saltati.isEmpty())
        Informa(u"Non è stato possibile stampare alcuni file."_qs, saltati.join(u'\n'));
}

QString GetCartellaInizialeImportazione(const ProprietarioArchivio &p)
{
    if (p.IsArchivioAzienda() && !g_ultimaImportazioneAzienda.isEmpty())
        return g_ultimaImportazioneAzienda;
    if (p.IsArchivioDipendente() && !g_ultimaImportazioneDipendente.isEmpty())
        return g_ultimaImportazioneDipendente;
    // On a terminal server the client's drive is the user's desktop here.
    return GetCartellaDesktop();
}

CopiaArchivio CopiaDocumentoInArchivio(const QString &sorgente, const QString &destinazione, bool protezione,
                                       bool eliminaOriginale)
{
    QStringList log;
    if (!CopiaFile(sorgente, destinazione, log))
        return {EsitoCopiaArchivio::NonCopiato, log.join(u'\n')};
    // The source goes only after a copy of its full size is there.
    if (QFileInfo(destinazione).size() != QFileInfo(sorgente).size()) {
        QFile::remove(destinazione);
        return {EsitoCopiaArchivio::NonCopiato, u"Copia incompleta del file "_qs + sorgente};
    }
    if (protezione) {
        const QFileInfo fd(destinazione);
        const QString protetto = fd.path() + u'/' + fd.completeBaseName() + u'.'
            + GetEstensioneProtetta(fd.suffix().toUpper());
        // Into a fresh archive: an older protected copy would keep its entry otherwise. It
        // is set aside until the new one is protected.
        const QString precedente = protetto + u".precedente"_qs;
        QFile::remove(precedente);
        if (QFileInfo::exists(protetto) && !IsDocumentoProtetto(destinazione))
            QFile::rename(protetto, precedente);
        QString percorso = destinazione;
        if (!ProteggiDocumento(percorso)) {
            // A plain copy must not stay where documents are kept protected; the source stays.
            qCWarning(registroDocumenti).noquote() << "imported document not protected:" << destinazione;
            QFile::remove(destinazione);
            if (QFileInfo::exists(precedente))
                QFile::rename(precedente, protetto);
            return {EsitoCopiaArchivio::NonProtetto, destinazione};
        }
        QFile::remove(precedente);
    }
    if (eliminaOriginale) {
        QElapsedTimer attesa;
        attesa.start();
        while (ControllaFileInUso(sorgente) && attesa.elapsed() < 2000)
            QThread::msleep(250);
        if (!QFile::remove(sorgente))
            return {EsitoCopiaArchivio::OriginaleNonEliminato, sorgente};
    }
    return {EsitoCopiaArchivio::Copiato, {}};
}

bool ImportaDocumentoArchivio(const ProprietarioArchivio &p, const QString &sorgente, Database *db)
{
    const QFileInfo fi(sorgente);
    if (!IsEstensioneDocumentoAmmessa(fi.fileName())) {
        Informa(u"Non è possibile importare un documento di questo tipo."_qs);
        return false;
    }
    if (p.IsArchivioAzienda())
        g_ultimaImportazioneAzienda = fi.path();
    else if (p.IsArchivioDipendente())
        g_ultimaImportazioneDipendente = fi.path();
    const EsitoPercorso e = GetCartellaArchivio(p, db);
    if (!e.ok) {
        MostraErrorePercorso(e.errore);
        return false;
    }
    const QString nome = fi.fileName().toUpper();
    const QString destinazione = e.percorso + nome;
    // Unknown whether the archive keeps documents protected: no plain copy goes in.
    const PersonalizzazioniStudio *impostazioni = GetPersonalizzazioniStudio();
    if (!impostazioni) {
        Informa(u"Il documento non è stato importato."_qs,
                MessaggioTabellaNonLetta(u"PERSONALIZZAZIONI"_qs, u"impostazioni dello studio non caricate."_qs));
        return false;
    }
    const bool protezione = impostazioni->GetGEST_DOC_CRY();
    const QString protetto = e.percorso + fi.completeBaseName().toUpper() + u'.'
        + GetEstensioneProtetta(fi.suffix().toUpper());
    const bool esiste = QFileInfo::exists(destinazione) || (protezione && QFileInfo::exists(protetto));
    if (esiste && !Chiedi(u"Nell'archivio esiste già il documento "_qs + nome + u". Sostituirlo?"_qs))
        return false;
    const CopiaArchivio copia = CopiaDocumentoInArchivio(sorgente, destinazione, protezione,
                                                         impostazioni->GetDEL_ORIG());
    switch (copia.esito) {
    case EsitoCopiaArchivio::NonCopiato:
        Informa(copia.dettagli);
        return false;
    case EsitoCopiaArchivio::NonProtetto:
        Informa(u"Non è stato possibile proteggere il documento "_qs + nome
                + u": il documento non è stato importato e l'originale è stato mantenuto."_qs);
        return false;
    case EsitoCopiaArchivio::OriginaleNonEliminato:
        Informa(u"ATTENZIONE!!! Cancellazione del file originale non avvanuta."_qs);
        break;
    case EsitoCopiaArchivio::Copiato:
        break;
    }
    Informa(u"Copia del file terminata."_qs);
    return true;
}

bool RinominaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga, const RichiestaNuovoNome &richiesta)
{
    QString file;
    if (!FileEsistente(cartella, riga, file) || !Chiedi(u"Sei sicuro di voler rinominare il documento corrente?"_qs))
        return false;
    const std::optional<QString> nuovo = richiesta ? richiesta(riga.nome) : std::nullopt;
    if (!nuovo)
        return false;
    // The new name stays a name inside the archive.
    const QString nome = PulisciNomeFile(*nuovo);
    const QString destinazione = cartella + nome + u'.' + riga.tipo;
    if (nome.isEmpty() || !IsSottoRadice(cartella, destinazione) || !QFile::rename(file, destinazione))
        return false;
    Informa(u"Documento rinominato con successo."_qs);
    return true;
}

bool EliminaDocumentoArchivio(const QString &cartella, const RigaArchivio &riga)
{
    QString file;
    if (!FileEsistente(cartella, riga, file) || !Chiedi(u"Sei sicuro di voler cancellare il documento corrente?"_qs)
        || !QFile::remove(file))
        return false;
    Informa(u"Documento cancellato con successo."_qs);
    return true;
}

int EliminaDocumentiArchivio(const QString &cartella, const QList<RigaArchivio> &righe)
{
    if (!Chiedi(u"Sei sicuro di voler cancellare TUTTI i documenti selezionati?"_qs))
        return -1;
    int cancellati = 0;
    for (auto it = righe.crbegin(); it != righe.crend(); ++it) {
        const QString file = FileRigaArchivio(cartella, *it);
        if (QFileInfo(file).isFile() && QFile::remove(file))
            ++cancellati;
    }
    Informa(u"Cancellati "_qs + QString::number(cancellati) + u" documenti con successo."_qs);
    return cancellati;
}

} // namespace vorkan::core
