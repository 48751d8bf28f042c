/*
 * Moves two kinds of repair data between XML files and the database. Checklists go both ways, one
 * file a visit: the export names the file after the visit code and adds the fiscal code and visit
 * date, which the import compares with the database before it inserts anything. Anamneses come in
 * from a single conversion file in stages: the items are parsed, turned into a plan by lookups
 * that write nothing, shown to the operator as a count, then saved visit by visit. A file, item or
 * visit that fails while it is handled leaves a line in a list or log, and the loop goes on with
 * the next.
 */
#include "exchange/filebonifica.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "core/db/query.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "exchange/controlliimportazione.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/visita.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <pugixml.hpp>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// pugixml gives an empty node for a child that is missing, so an absent element needs no test of
// its own here.
QString TestoNodo(const pugi::xml_node &voce, const char *nome)
{
    return TestoNodoXml(voce.child(nome));
}

} // namespace

// A settings file that cannot be loaded ends in the same fallback as an empty element, because
// `cartella` then stays empty. The value is trimmed before the test, so an element holding just
// blanks counts as empty too.
QString GetCartellaBonifica()
{
    TXMLImpostazioniType impostazioni;
    QString cartella;
    if (CaricaImpostazioniXml(GetPercorsoFileImpostazioni(), impostazioni))
        cartella = impostazioni.Testo(u"CartellaBonifica"_qs).trimmed();
    if (cartella.isEmpty())
        cartella = QDir(GetCartellaDesktop()).filePath(u"Bonifica"_qs);
    // mkpath also succeeds when the folder is already there, so this can run at each call.
    QDir().mkpath(cartella);
    return cartella;
}

// Each range has its own query and its own progress bar. Ranges are not merged: with 1-5 and 5-9,
// visit 5 is written twice to the same file and counted twice in the return value. An fb::Error
// from the range query is not caught here and reaches the caller.
int EsportaNormopatologie(const QList<std::pair<int, int>> &intervalli, const QString &cartella, QStringList &errori,
                          Database *db)
{
    QDir().mkpath(cartella);
    int scritti = 0;
    int numero = 0;
    for (const auto &[da, a] : intervalli) {
        // The inner join leaves out visits that do not exist, while the LEFT JOIN keeps a visit
        // whose employee is not found. BETWEEN takes both ends; a range given backwards, such as 9
        // to 5, matches nothing.
        const fb::ResultSet righe = DatabaseOPredefinito(db)->Seleziona(ComandoSql::ConParametri(
            u"SELECT N.COD_VIS, N.COD_AZI, V.DAT_VIS, D.COD_FIS FROM VIS_NORMOPATOLOGIE N JOIN VISITE V "
            "ON V.COD_VIS = N.COD_VIS AND V.COD_AZI = N.COD_AZI LEFT JOIN DIPENDENTI D ON "_qs
                + termini::StessoDipendente(u"D"_qs, u"V"_qs) + u" WHERE N.COD_VIS BETWEEN ? AND ? ORDER BY N.COD_VIS"_qs,
            {Valore(da), Valore(a)}));
        Avanzamento &avanzamento = GetAvanzamento();
        avanzamento.Apri(righe.ContaRighe(), u"Estrazione "_qs + QString::number(++numero));
        for (int r = 0; r < righe.ContaRighe(); ++r) {
            avanzamento.Aggiorna(1);
            const Riga riga(&righe, r);
            const int visita = int(riga.Intero(u"COD_VIS"_qs));
            TRL_Vis_Normopatologia lista(db);
            TFiltroVisita filtro;
            filtro.SetCodice(visita);
            filtro.SetCOD_AZI(int(riga.Intero(u"COD_AZI"_qs)));
            // Elemento(0) below relies on this load having succeeded. A failure leaves "<COD_VIS>:
            // <reason>" in `errori` and the visit gets no file.
            if (!lista.CaricaPerVisita(filtro, true)) {
                errori << QString::number(visita) + u": "_qs + lista.GetUltimoErrore();
                continue;
            }
            pugi::xml_document documento;
            pugi::xml_node radice = documento.append_child("vis_normopatologie");
            lista.Elemento(0)->ScriviXML(radice);
            // What the import checks the receiving visit on.
            radice.append_child("COD_FIS").text().set(riga.Testo(u"COD_FIS"_qs).toUtf8().constData());
            // ImportaNormopatologie compares this date as text, so the format here and there must
            // stay the same: 5 March 2024 is "05/03/2024" on both sides.
            radice.append_child("DAT_VIS").text().set(
                riga.Data(u"DAT_VIS"_qs).toString(u"dd/MM/yyyy"_qs).toUtf8().constData());
            // The import takes the visit code from this name, so a renamed file points to another
            // visit.
            const QString file = QDir(cartella).filePath(QString::number(visita) + u".xml"_qs);
            if (core::SalvaDocumentoXml(documento, file))
                ++scritti;
            else
                errori << file + u": file non scritto"_qs;
        }
        avanzamento.Chiudi();
    }
    return scritti;
}

// The checks run in order: parsing and root name, the two identifying elements, the visit, its
// match with the file, and last whether it already has a checklist. Each file has its own try, so
// a database error costs that file and not the run. Files inserted before a failure stay inserted.
int ImportaNormopatologie(const QString &cartella, Database *db)
{
    // The folder and its sub-folders, in name order.
    QStringList file;
    for (QDirIterator it(cartella, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        // suffix() is the part after the last dot and the comparison minds the case: "12.xml" is
        // taken, "12.XML" and "12.xml.bak" are not.
        if (info.isFile() && (u'.' + info.suffix()).contains(u".xml"_qs))
            file << info.filePath();
    }
    // QDirIterator promises no order; sorting the full paths makes the log come out the same from
    // run to run.
    file.sort();
    QStringList log;
    int inseriti = 0;
    Avanzamento &avanzamento = GetAvanzamento();
    avanzamento.Apri(int(file.size()), u"Caricamento"_qs);
    for (const QString &percorso : file) {
        avanzamento.Aggiorna(1);
        const QString nome = QFileInfo(percorso).fileName();
        pugi::xml_document documento;
        const pugi::xml_parse_result letto = documento.load_file(QFile::encodeName(percorso).constData());
        const pugi::xml_node radice = documento.document_element();
        // `letto` is tested first, so the root name counts just for a document that parsed. The
        // same flag then picks the reason logged: the reader's own description or the wrong root.
        if (!letto || std::strcmp(radice.name(), "vis_normopatologie") != 0) {
            log << u"File "_qs + nome + u" non valido: "_qs
                    + (letto ? u"l'elemento principale non è \"vis_normopatologie\""_qs
                             : QString::fromUtf8(letto.description()));
            continue;
        }
        // This tests that the elements are there, not what they hold; the contents are compared
        // with the visit further down.
        if (!radice.child("COD_FIS") || !radice.child("DAT_VIS")) {
            log << u"File "_qs + nome + u" senza codice fiscale e data della visita: non importato"_qs;
            continue;
        }
        // toInt gives 0 for a name that is not a number. completeBaseName keeps all up to the last
        // dot, so "12.old.xml" becomes "12.old" and also gives 0, which is refused after the
        // query.
        const int visita = QFileInfo(percorso).completeBaseName().toInt();
        try {
            // The visit is looked up by its code alone and its company comes from the row found,
            // not from the file. PRESENTI counts the checklist rows the visit already has, so one
            // query serves all the checks that follow.
            const fb::ResultSet righe = DatabaseOPredefinito(db)->Seleziona(ComandoSql::ConParametri(
                u"SELECT V.COD_AZI, V.DAT_VIS, D.COD_FIS, (SELECT COUNT(*) FROM VIS_NORMOPATOLOGIE N "
                "WHERE N.COD_VIS = V.COD_VIS AND N.COD_AZI = V.COD_AZI) AS PRESENTI FROM VISITE V "
                "LEFT JOIN DIPENDENTI D ON "_qs
                    + termini::StessoDipendente(u"D"_qs, u"V"_qs) + u" WHERE V.COD_VIS = ?"_qs,
                {Valore(visita)}));
            // Anything but exactly one row is refused: none means no such visit, and several would
            // leave it open which row to compare with.
            if (visita <= 0 || righe.ContaRighe() != 1) {
                log << u"File "_qs + nome + u": visita non presente"_qs;
                continue;
            }
            const Riga v(&righe, 0);
            // The same visit code can belong to someone else in another database. Fiscal code and
            // date must both match before the file is accepted as this visit's.
            if (v.Testo(u"COD_FIS"_qs) != TestoNodoXml(radice.child("COD_FIS"))
                || v.Data(u"DAT_VIS"_qs).toString(u"dd/MM/yyyy"_qs)
                    != TestoNodoXml(radice.child("DAT_VIS"))) {
                log << u"File "_qs + nome + u": codice fiscale o data diversi da quelli della visita"_qs;
                continue;
            }
            // Checklists already there are left as they are, so a second run on the same folder
            // inserts nothing again and logs the visits done by the first.
            if (v.Intero(u"PRESENTI"_qs) > 0) {
                log << u"File "_qs + nome + u": la visita ha già le normopatologie"_qs;
                continue;
            }
            std::unique_ptr<TR_Vis_Normopatologia> n = TR_Vis_Normopatologia::LeggiXML(
                radice, int(v.Intero(u"COD_AZI"_qs)), visita, db);
            if (SalvaRecord(n.get(), true, false))
                ++inseriti;
            else
                log << u"File "_qs + nome + u": "_qs + n->GetUltimoErrore();
        } catch (const fb::Error &e) {
            log << u"File "_qs + nome + u": "_qs + e.messaggio();
        }
    }
    avanzamento.Chiudi();
    // QSaveFile replaces the old log at commit, so a failed write leaves the earlier one whole. A
    // run without problems writes an empty log: write then returns 0, which is why the test is for
    // less than 0.
    QSaveFile f(QDir(cartella).filePath(u"Importazione normopatologie.log"_qs));
    if (!f.open(QIODevice::WriteOnly) || f.write(log.join(u"\r\n"_qs).toUtf8()) < 0 || !f.commit())
        Errore(u"Impossibile scrivere il file "_qs + f.fileName(), f.errorString());
    return inseriti;
}

// `voci` is emptied before the file is read, so after a failure the caller holds no items from an
// earlier call. `errore` is set just on failure.
bool LoadAnamnesi(const QString &file, QList<VoceAnamnesi> &voci, QString &errore)
{
    voci.clear();
    pugi::xml_document documento;
    const pugi::xml_parse_result letto = documento.load_file(QFile::encodeName(file).constData());
    if (!letto) {
        errore = QString::fromUtf8(letto.description());
        return false;
    }
    const pugi::xml_node radice = documento.document_element();
    if (std::strcmp(radice.name(), "Anamnesi") != 0) {
        errore = u"l'elemento principale non è \"Anamnesi\""_qs;
        return false;
    }
    // Just the records directly under the root are taken. An element missing from one gives that
    // field an empty text and does not drop the record.
    for (const pugi::xml_node voce : radice.children("DATA_RECORD"))
        voci.append(
            {TestoNodo(voce, "AZIENDA"), TestoNodo(voce, "NOMINATIVO"), TestoNodo(voce, "APR"), TestoNodo(voce, "RA")});
    return true;
}

// With APR "A" and RA "B" the result is "Ana.Pat.Rem.\r\nA\r\n\r\nRac.Anam.\r\nB". With RA alone
// it starts at "Rac.Anam.", without the blank line, and with neither it is empty.
QString TestoAnamnesi(const VoceAnamnesi &voce)
{
    QString testo;
    if (!voce.apr.isEmpty())
        testo = u"Ana.Pat.Rem.\r\n"_qs + voce.apr;
    if (!voce.ra.isEmpty()) {
        if (!testo.isEmpty())
            testo += u"\r\n\r\n"_qs;
        testo += u"Rac.Anam.\r\n"_qs + voce.ra;
    }
    return testo;
}

// This reads the database and writes nothing, so ImportaAnamnesi can show the count before any
// change. Items are not merged: two with the same name give two entries for the same visit,
// written in file order. A database error ends the whole plan, as it is not caught here.
PianoAnamnesi PreparaImportazioneAnamnesi(const QList<VoceAnamnesi> &voci, int codiceAzienda, Database *db)
{
    PianoAnamnesi piano;
    const int visitaMedica = GetCodiceEsameVisitaMedica(db);
    for (const VoceAnamnesi &voce : voci) {
        QString nome = voce.nominativo;
        // One pass is not enough: four blanks become two, and the next pass makes them one.
        while (nome.contains(u"  "_qs))
            nome.replace(u"  "_qs, u" "_qs);
        nome = nome.toUpper();
        // FIRST 2 fetches just enough rows to tell a single match from an ambiguous one, as when
        // two employees share a name. An item with no name skips the query.
        const std::optional<int> dipendente = nome.isEmpty()
            ? std::nullopt
            : CodiceRigaUnica(db, u"SELECT FIRST 2 COD_DIP FROM DIPENDENTI WHERE COD_AZI = ? AND NOM_DIP = ?"_qs,
                              {Valore(codiceAzienda), Valore(nome)});
        if (!dipendente) {
            // An item without a name is passed over silently, since the line would have nobody to
            // name.
            if (!voce.nominativo.isEmpty())
                piano.log << u"Dipendente "_qs + voce.nominativo + u" non trovato."_qs;
            continue;
        }
        const std::optional<int> visita = CodiceRigaUnica(
            db, u"SELECT FIRST 2 COD_VIS FROM VISITE WHERE COD_AZI = ? AND COD_DIP = ? AND COD_ESA = ?"_qs,
            {Valore(codiceAzienda), Valore(*dipendente), Valore(visitaMedica)});
        // A `visitaMedica` of 0 refuses even a visit the query found, so visits stored with
        // COD_ESA 0 are not taken for medical ones.
        if (!visita || visitaMedica == 0) {
            piano.log << u"Visita medica del Dipendente "_qs + voce.nominativo + u" non trovata."_qs;
            continue;
        }
        piano.visite.append({*visita, voce.nominativo, TestoAnamnesi(voce)});
    }
    return piano;
}

// The plan is complete before the question is asked, so a refusal leaves the database as it was
// and writes no log. With nothing to overwrite there is no question, but the log of skipped items
// is still saved. A database error while planning ends the command; in the writing loop it costs
// one visit.
bool ImportaAnamnesi(const QString &file, int codiceAzienda, Database *db)
{
    QList<VoceAnamnesi> voci;
    QString errore;
    if (!LoadAnamnesi(file, voci, errore)) {
        Errore(u"Il file "_qs + QFileInfo(file).fileName() + u" non è un file di anamnesi valido: "_qs + errore);
        return false;
    }
    PianoAnamnesi piano;
    try {
        piano = PreparaImportazioneAnamnesi(voci, codiceAzienda, db);
    } catch (const fb::Error &e) {
        Errore(u"Impossibile leggere i dipendenti e le visite dell'azienda."_qs, e.messaggio());
        return false;
    }
    // What it overwrites cannot be taken back: the operator sees how much first.
    if (!piano.visite.isEmpty()
        && !Chiedi(u"L'importazione sovrascriverà l'anamnesi intercorrente di "_qs
                   + QString::number(piano.visite.size()) + u" visite mediche. Continuare?"_qs))
        return false;
    QStringList log = piano.log;
    bool scritto = false;
    for (const VisitaAnamnesi &v : piano.visite) {
        const QString prefisso = u"Errore occorso in aggiornamento Visita medica del Dipendente "_qs + v.nominativo
            + u" : \r\n"_qs;
        try {
            TRL_Visita visite(db);
            TFiltroVisita filtro;
            // The clean-up mends every doctor's visits.
            filtro.SetVisibilita(VisibilitaVisite::Tutte());
            filtro.SetCodice(v.visita);
            if (!visite.Carica(filtro, {}, false, true)) {
                log << prefisso + visite.GetUltimoErrore();
                continue;
            }
            // The record is loaded whole and just ANA_INT is set, so the save starts from the
            // visit's stored values.
            TR_Visita &visita = *visite.Elemento(0);
            visita.SetANA_INT(v.testo);
            if (SalvaRecord(&visita, false, false))
                scritto = true;
            else
                log << prefisso + visita.GetUltimoErrore();
        } catch (const fb::Error &e) {
            log << prefisso + e.messaggio();
        }
    }
    const QFileInfo info(file);
    // The text before the last dot is kept: "dati.uno.xml" gives "dati.uno.log" in the same
    // folder.
    const QString fileLog = info.dir().filePath(info.completeBaseName() + u".log"_qs);
    QSaveFile f(fileLog);
    if (!f.open(QIODevice::WriteOnly) || f.write(log.join(u"\r\n"_qs).toUtf8()) < 0 || !f.commit())
        Errore(u"Impossibile scrivere il file "_qs + fileLog, f.errorString());
    // The message appears even when some visits failed. One visit saved is enough for the result
    // to be true; the failures are in the log.
    Informa(u"Elaborazione terminata"_qs);
    return scritto;
}

} // namespace vorkan::exchange
