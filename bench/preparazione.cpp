/*
 * Sets up a user's installation in steps that can be run again at each start.
 * PreparaCartelleUtente makes the folders, refreshes the reference data and stores the root when
 * no settings exist; the two template functions add only what is absent. PreparaArchivioDemo then
 * asks CartellaDatabaseVuota, which reads the settings, before it lets CreaArchivioDemo generate
 * the archive. A failing step ends its function with a core::Esito, and work already done stays on
 * disk.
 */
#include "bench/preparazione.h"

#include "bench/pacchettodocx.h"

#include "core/documents/catalogoprototipi.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace vorkan::bench {

QString CartellaRootUtente()
{
    // The trailing slash survives filePath, and callers rely on it when they append folder names
    // directly.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"Orbeca/Vorkan/"_qs);
}

core::Esito ScriviPrototipoBase(const QString &cartellaPrototipi)
{
    // Plain concatenation: cartellaPrototipi must end in a slash.
    const QString base = cartellaPrototipi + u"documento_base.DOCX"_qs;
    if (QFileInfo::exists(base))
        return core::Esito::riuscito();
    if (!QDir().mkpath(cartellaPrototipi))
        return core::Esito::fallito(u"Impossibile creare la cartella "_qs + cartellaPrototipi + u'.');
    return core::ScriviVociZip(base, VociDocx({}));
}

core::Esito CopiaPrototipiPredefiniti(const QString &predefiniti, const QString &root)
{
    for (const core::VocePrototipo &voce : core::CatalogoPrototipi()) {
        if (!voce.predefinito)
            continue;
        const QString origine = QDir(predefiniti).filePath(voce.Cartella() + u'/' + voce.File());
        // A catalogue default with no file under predefiniti is skipped, not reported as a
        // failure.
        if (!QFileInfo(origine).isFile())
            continue;
        const QString cartella = QDir(root).filePath(voce.Cartella()) + u'/';
        const QString base = QFileInfo(voce.File()).completeBaseName();
        const QString suffisso = QFileInfo(voce.File()).suffix();
        // For "lettera.docx" the names tried are "lettera.docx" and "lettera.doc"; either one
        // present stops the copy.
        QStringList nomi{voce.File()};
        if (suffisso == u"docx"_qs)
            nomi << base + u".doc"_qs;
        else if (suffisso == u"xlsx"_qs)
            nomi << base + u".xls"_qs;
        if (std::ranges::any_of(nomi, [&](const QString &n) {
                const QString f = core::TrovaFile(cartella, n);
                return !f.isEmpty() && QFileInfo::exists(f);
            }))
            continue;
        QStringList log;
        // When mkpath fails the copy is not tried, so the error carries an empty log.
        if (!QDir().mkpath(cartella) || !core::CopiaFile(origine, cartella + voce.File(), log))
            return core::Esito::fallito(u"Impossibile copiare i prototipi predefiniti nella cartella "_qs + cartella
                                            + u'.',
                                        log.join(u"\r\n"_qs));
    }
    return core::Esito::riuscito();
}

core::Esito PreparaCartelleUtente(const QString &dati, const QString &schema)
{
    const QString root = CartellaRootUtente();
    const QString database = root + u"database/"_qs;
    // The documents folder too: the prints that keep a copy refuse a missing one.
    for (const QString &cartella : {database, root + u"documenti/"_qs})
        if (!QDir().mkpath(cartella))
            return core::Esito::fallito(u"Impossibile creare la cartella "_qs + cartella + u'.');
    // The schema folder comes first because schema/base is put inside it; the first failure stops
    // the rest.
    if (!QDir().mkpath(root + u"schema"_qs) || !core::SostituisciCartella(dati, root + u"data"_qs)
        || !core::SostituisciCartella(schema, root + u"schema/base"_qs))
        return core::Esito::fallito(u"Impossibile copiare gli elenchi di riferimento e lo schema di base in "_qs + root
                                    + u"."_qs);

    // A first start makes the settings file from these two values; an installation that has
    // its file, or a root of its own, keeps them.
    if (QFileInfo::exists(core::GetPercorsoFileImpostazioni()) || !core::LeggiCartellaRootRegistro().isEmpty())
        return core::Esito::riuscito();
    const auto registro = core::ApriRegistro();
    registro->setValue(u"Dir_DB"_qs, database);
    registro->setValue(u"Dir_Root"_qs, root);
    // setValue may only cache the values; sync writes them out, so that status can report a failed
    // write.
    registro->sync();
    if (registro->status() != QSettings::NoError)
        return core::Esito::fallito(u"Impossibile scrivere le impostazioni in "_qs + registro->fileName() + u'.');
    return core::Esito::riuscito();
}

core::Esito CartellaDatabaseVuota(bool &vuota)
{
    // Cleared first, so a failed read of the settings never looks like an empty folder.
    vuota = false;
    if (core::Esito lette = core::LeggiImpostazioni(); !lette)
        return lette;
    vuota = core::ElencaFileDatabase().isEmpty();
    return core::Esito::riuscito();
}

core::Esito PreparaArchivioDemo(OpzioniGeneratore opzioni, std::optional<ArchivioGenerato> &archivio)
{
    archivio.reset();
    bool vuota = false;
    // Success with archivio still empty means a database was already there; callers must check
    // archivio as well as the result.
    if (core::Esito letta = CartellaDatabaseVuota(vuota); !letta || !vuota)
        return letta;
    return CreaArchivioDemo(std::move(opzioni), archivio);
}

core::Esito CreaArchivioDemo(OpzioniGeneratore opzioni, std::optional<ArchivioGenerato> &archivio)
{
    archivio.reset();
    // opzioni is a copy: the path and flag set here replace the caller's values without changing
    // the caller's object.
    opzioni.file = core::GetCartellaDatabase() + QString::fromUtf16(NomeArchivioDemo) + u".fdb"_qs;
    opzioni.installazione = true;
    ArchivioGenerato generato;
    if (core::Esito fatto = GeneraArchivio(opzioni, generato); !fatto)
        return fatto;
    // The demo's companies each have one of its doctors: a practice of several doctors,
    // unless the settings file already says otherwise.
    if (const auto impostazioni = core::LeggiFileImpostazioni()) {
        const auto scritte = impostazioni->FigliAnnidati(u"Opzioni"_qs);
        const bool nominata = std::ranges::any_of(scritte, [](const auto &o) {
            return o.first == u"InstallazionePiuDottori"_qs;
        });
        // Only the name counts: an option already written as false is kept.
        if (!nominata)
            if (core::Esito scritta = core::ImpostaOpzioneInstallazione(u"InstallazionePiuDottori"_qs, true); !scritta)
                return scritta;
    }
    // Assigned last, so archivio is empty after any failure, even when only writing the option
    // failed and the archive was already generated.
    archivio = generato;
    return core::Esito::riuscito();
}

} // namespace vorkan::bench
