/*
 * Packs a company's exchange document into a password-protected ZIP and imports such a package on
 * the other side. Both directions work in a temporary folder that its QTemporaryDir object removes
 * on every return. An import passes three gates before ImportaAziendeXml runs: no entry stored in
 * clear, a successful extraction and an XML document among the files. Passo reports the steps to
 * the optional log and grid.
 */
#include "exchange/pacchettoslave.h"

#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "exchange/aziendexml.h"
#include "exchange/importazioneaziendexml.h"
#include "records/company/esportazionexml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::exchange {

namespace {

const QString kNessunFile = u"ATTENZIONE!!! Nel file zip non sembrano essere presenti file."_qs;
const QString kNessunXml = u"ATTENZIONE!!! Nel file zip non sembra essere presente il file XML."_qs;
const QString kNonProtetto =
    u"ATTENZIONE!!! Il file zip non è protetto con la chiave dell'archivio di scambio: importazione rifiutata."_qs;

// Whether an entry of the archive is stored without encryption: its content was read by
// the extraction whatever the password, so a package made without the key would pass.
// An archive that does not open is left to the extraction, which tells why.
bool HaVoceInChiaro(const QString &archivio)
{
    QString errore;
    const core::Zip z = core::ApriZip(archivio, ZIP_RDONLY, errore);
    if (!z)
        return false;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    // One plain entry is enough to answer true, even if all the others are encrypted. An archive
    // with no entries answers false and is left to the extraction.
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in valid which fields it filled, so the flag is tested before the method is
        // read. An entry that cannot be examined counts as unencrypted, so doubt leads to refusal.
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_ENCRYPTION_METHOD)
            || st.encryption_method == ZIP_EM_NONE)
            return true;
    }
    return false;
}

// A private folder of the program's temporary folder, gone with the object.
QTemporaryDir CartellaPrivata() { return QTemporaryDir(core::GetCartellaTemp() + u"pacchetto-XXXXXX"_qs); }

// The log gets the step with its outcome and, on a line of its own, the reason if there is one.
// The grid gets only the step and the outcome.
void Passo(const UscitePacchetto &u, const QString &testo, bool ok, const QString &motivo = {})
{
    if (u.log) {
        *u.log << testo + (ok ? u" => OK"_qs : u" => ERRORE"_qs);
        if (!motivo.isEmpty())
            *u.log << motivo;
    }
    if (u.griglia)
        u.griglia->ScriviEsito(testo, ok, false);
}

} // namespace

std::optional<QString> GetChiaveArchivioScambio(const core::RichiestaSegreto &richiesta)
{
    return core::LeggiSegretoRegistro(QString::fromUtf16(kChiaveArchivioScambio), richiesta);
}

QString NomeArchivioSlave(const QString &nomeAzienda, const QDateTime &momento)
{
    // If cleaning leaves "Alfa S.r.l." unchanged, 5 March 2024 at 09:15:00 gives
    // "Alfa_Srl_05032024_091500.zip".
    QString nome = core::PulisciNomeFile(nomeAzienda).remove(u'.');
    nome.replace(u' ', u'_');
    return nome + u'_' + momento.toString(u"ddMMyyyy_hhmmss"_qs) + u".zip"_qs;
}

bool EsportaPacchettoSlave(int codiceAzienda, const QString &archivio, const QString &password,
                           const UscitePacchetto &uscite, core::Database *db)
{
    // completeBaseName drops only the last suffix, so "Alfa_Srl_05032024_091500.zip" holds
    // "Alfa_Srl_05032024_091500.xml". The lower-case suffix matters: the import looks for exactly
    // that.
    const QString nomeDocumento = QFileInfo(archivio).completeBaseName() + u".xml"_qs;
    QTemporaryDir cartella = CartellaPrivata();
    if (!cartella.isValid()) {
        Passo(uscite, u"Compressione del file "_qs + nomeDocumento, false, cartella.errorString());
        return false;
    }
    OpzioniEsportazioneAziende o;
    o.conSottoRecord = o.conStabilimenti = o.conReparti = o.conDipendenti = true;
    o.conTabelle = true;
    o.file = cartella.filePath(nomeDocumento);
    o.griglia = uscite.griglia;
    o.log = uscite.log;
    o.mostraMessaggio = uscite.mostraMessaggio;
    // The slave gets the practice's whole record of the company.
    o.visibilita = core::VisibilitaVisite::Tutte();
    EsportaAziendeXml(codiceAzienda, o, db);

    QFile documento(o.file);
    // The export has to have left its document on disk by now. If it cannot be opened the step
    // fails and no archive is written.
    if (!documento.open(QIODevice::ReadOnly)) {
        Passo(uscite, u"Compressione del file "_qs + nomeDocumento, false, documento.errorString());
        return false;
    }
    // The entry carries the bare document name, so the temporary path does not end up in the
    // archive. The whole document is held in memory while it is written.
    const QList<core::VoceZip> voci{{nomeDocumento, documento.readAll()}};
    documento.close();
    // The password becomes UTF-8 bytes here and in ImportaPacchettoSlave; the two conversions must
    // stay the same, or a password with accented letters would no longer open the package.
    const core::CifraturaZip cifratura{password.toUtf8(), ZIP_EM_TRAD_PKWARE};
    const core::Esito scritto = core::ScriviVociZip(archivio, voci, false, 0, cifratura);
    Passo(uscite, u"Compressione del file "_qs + nomeDocumento, scritto.ok, scritto.messaggio);
    return scritto.ok;
}

EsitoPacchettoSlave ImportaPacchettoSlave(const QString &archivio, const QString &password, QStringList &errori,
                                          const UscitePacchetto &uscite, core::Database *db)
{
    using Tipo = EsitoPacchettoSlave::Tipo;
    EsitoPacchettoSlave esito;
    // The same step text serves every outcome, and each path through the function reports it
    // exactly once.
    const QString passo = u"Estrazione del file "_qs + QFileInfo(archivio).fileName();
    QTemporaryDir cartella = CartellaPrivata();
    if (!cartella.isValid()) {
        esito.tipo = Tipo::Rifiutato;
        esito.messaggio = cartella.errorString();
        Passo(uscite, passo, false, esito.messaggio);
        return esito;
    }
    // Checked before extraction, so a refused archive leaves no file even in the temporary folder.
    if (HaVoceInChiaro(archivio)) {
        esito.tipo = Tipo::Rifiutato;
        esito.messaggio = kNonProtetto;
        Passo(uscite, passo, false, esito.messaggio);
        return esito;
    }
    const QString destinazione = cartella.filePath(u"estratti"_qs);
    const core::EsitoEstrazione estratti = core::EstraiZipSicuro(archivio, destinazione, password.toUtf8());
    using TipoEstrazione = core::EsitoEstrazione::Tipo;
    if (!estratti || estratti.file.isEmpty()) {
        // A hostile or oversized archive, or one the disk refused, is told as it is;
        // whatever cannot be read counts as an archive without files.
        const bool proprio = estratti.tipo == TipoEstrazione::VoceNonAmmessa
            || estratti.tipo == TipoEstrazione::LimiteSuperato || estratti.tipo == TipoEstrazione::ScritturaFallita;
        // Three kinds of failure keep their own message and refuse the archive; the others, and an
        // extraction that yields no file, become NessunFile with the generic text.
        esito.tipo = proprio ? Tipo::Rifiutato : Tipo::NessunFile;
        esito.messaggio = proprio ? estratti.messaggio : kNessunFile;
        // The log gets the extraction's own reason when there is one, even where the caller
        // receives the generic message.
        Passo(uscite, passo, false, estratti.messaggio.isEmpty() ? esito.messaggio : estratti.messaggio);
        return esito;
    }
    // The first entry in the archive's order whose name ends exactly in ".xml".
    QString documento;
    for (const QString &f : estratti.file)
        if (QFileInfo(f).fileName().endsWith(u".xml"_qs)) {
            documento = f;
            break;
        }
    if (documento.isEmpty()) {
        esito.tipo = Tipo::NessunXml;
        esito.messaggio = kNessunXml;
        Passo(uscite, passo, false, esito.messaggio);
        return esito;
    }
    Passo(uscite, passo + u" ("_qs + documento + u')', true);

    OpzioniImportazioneAziende o;
    o.mantieniCodici = true;
    o.mostraMessaggio = uscite.mostraMessaggio;
    o.log = uscite.log;
    o.griglia = uscite.griglia;
    o.db = db;
    // The import must finish before the return, which deletes the extracted document. The outcome
    // keeps its default Importato even if records failed, so the caller has to look at errori and
    // codiceAzienda as well. The search tested the file name alone, while the path joined here may
    // include folders.
    esito.codiceAzienda = ImportaAziendeXml(QDir(destinazione).filePath(documento), errori, o);
    return esito;
}

} // namespace vorkan::exchange
