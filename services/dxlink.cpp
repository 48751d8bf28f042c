/*
 * Finds the report folder, picks the most recently created PDF that is fresh enough, asks the user
 * and copies it. Each way out returns an EsitoRefertoDxLink, whose stato tells a copy from a
 * refusal or an error.
 */
#include "services/dxlink.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/services/routine.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>

namespace vorkan::services {

using namespace core;

namespace {

// A report counts when the reader wrote it in the last five minutes.
constexpr int kSecondiReferto = 300;

EsitoRefertoDxLink Errore(const QString &messaggio, const QString &referto = {}, const QString &dettagli = {})
{
    // stato already starts as Errore, so only the texts are set here.
    EsitoRefertoDxLink e;
    e.errore = messaggio;
    e.referto = referto;
    e.dettagli = dettagli;
    return e;
}

} // namespace

QString GetCartellaRefertiDxLink()
{
    const QString impostata = PercorsoDaImpostazione(
        records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetPATH_REF_DXL).trimmed());
    // The configured path is returned without a look at the disk; PrelevaRefertoDxLink checks that
    // it is a folder.
    if (!impostata.isEmpty())
        return impostata;
    for (const QString &variabile : {u"TEMP"_qs, u"TMP"_qs, u"TMPDIR"_qs}) {
        const QString valore = GetVariabileAmbiente(variabile);
        if (!valore.isEmpty())
            return valore;
    }
    return QDir::tempPath();
}

EsitoRefertoDxLink PrelevaRefertoDxLink(const QString &destinazione)
{
    const QString cartella = GetCartellaRefertiDxLink();
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        return Errore(u"Cartella referti DxLink non trovata."_qs);

    QStringList elenco;
    ElencaFileCartella(cartella, elenco, {}, true, true, false, u".pdf"_qs);
    // A directory can also carry a name ending in .pdf, so only real files are kept.
    elenco.removeIf([](const QString &f) { return !QFileInfo(f).isFile(); });
    if (elenco.isEmpty())
        return Errore(u"Nella Cartella referti DxLink non sono stati trovati file pdf."_qs);

    // The newest of the recent ones is the report just made for this employee.
    QString referto;
    TempiFile tempiReferto;
    for (const QString &file : elenco) {
        TempiFile tempi;
        // The first recent file is taken without comparing, since tempiReferto holds no times yet.
        // On equal creation times the earlier one in the list stays.
        if (IsFileRecente(file, kSecondiReferto, &tempi)
            && (referto.isEmpty() || tempi.creazione > tempiReferto.creazione)) {
            referto = file;
            tempiReferto = tempi;
        }
    }
    if (referto.isEmpty())
        return Errore(u"Nessun referto di quelli trovati risulta essere stato generato negli ultimi 5 minuti."_qs);

    EsitoRefertoDxLink esito;
    // Set before the question, so a refusal also tells the caller which report was offered.
    esito.referto = referto;
    const QString domanda = u"Prelevare il referto DxLink "_qs + QFileInfo(referto).fileName() + u" generato il "_qs
        + tempiReferto.testoCreazione + u" ?"_qs;
    if (MostraMessaggio(domanda, {mbSi, mbNo}, TipoMessaggio::Domanda) != mbSi) {
        esito.stato = EsitoRefertoDxLink::Rifiutato;
        return esito;
    }

    QStringList log;
    // The lines that CopiaFile leaves in log become dettagli, apart from the message meant for the
    // user.
    if (!CopiaFile(referto, destinazione, log))
        return Errore(u"Errori occorsi nella copia del file "_qs + referto + u" nei documenti del dipendente, file "_qs
                          + destinazione,
                      referto, log.join(u'\n'));
    esito.stato = EsitoRefertoDxLink::Copiato;
    return esito;
}

} // namespace vorkan::services
