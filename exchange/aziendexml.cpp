/*
 * Builds one XML document in memory and saves it once, at the end. The company's element goes in
 * first, then on request the practice settings and the code tables, all under the same root and
 * read through the same database. A failed company, table or save step does not stop the run: it
 * adds its lines to one error list, and that list alone chooses the closing message.
 */
#include "exchange/aziendexml.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/esportazionexml.h"
#include "records/settings/personalizzazioni.h"
#include "records/settings/personalizzazionixml.h"

#include <QDateTime>
#include <QFile>

#include <pugixml.hpp>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// The title between two lines of asterisks, then an empty line.
void Sezione(QStringList *log, const QString &titolo, int asterischi)
{
    // The callers hand on opzioni.log as it is, so a missing log is dealt with here alone.
    if (!log)
        return;
    const QString riga(asterischi, u'*');
    *log << riga << titolo << riga << QString();
}

} // namespace

QString NomeFileXmlAzienda(int codiceAzienda, Database *db)
{
    // The dots go before the extension is added, so a company's "S.r.l." ends as "Srl" and the
    // file name keeps just the dot of ".xml".
    QString nome = PulisciNomeFile(TR_Azienda::NomeDaCodice(codiceAzienda, db)).remove(u'.');
    // A name made only of dots ends up here too; the milliseconds keep two exports made in the
    // same second apart.
    if (nome.isEmpty())
        nome = u"azienda_"_qs + Adesso().toString(u"yyyy MM dd hh mm ss zzz"_qs);
    // Plain joining: the folder has to come with its final separator.
    return GetCartellaTemp() + nome + u".xml"_qs;
}

void EsportaAziendeXml(int codiceAzienda, const OpzioniEsportazioneAziende &opzioni, Database *db)
{
    pugi::xml_document documento;
    // Another installation reads it: the encoding is named.
    pugi::xml_node dichiarazione = documento.append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    dichiarazione.append_attribute("encoding") = "UTF-8";
    pugi::xml_node radice = documento.append_child("aziende");
    const QString file = opzioni.file.isEmpty() ? NomeFileXmlAzienda(codiceAzienda, db) : opzioni.file;
    QStringList proprie;
    // Lines already in the caller's list count as well: the closing test looks at the whole list,
    // not just at what this run added.
    QStringList &errori = opzioni.errori ? *opzioni.errori : proprie;
    // Removed before anything is read, so that after a failed save no earlier export is left to
    // pass for the new one.
    QFile::remove(file);

    Sezione(opzioni.log, u"Inizio esportazione aziende"_qs, 27);
    TRL_Azienda aziende(db);
    TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    // With no single row for the code the root simply stays without a company, and the sections
    // below are still written.
    if (aziende.Carica(filtro, true)) {
        OpzioniScritturaXML scrittura;
        scrittura.conSottoRecord = opzioni.conSottoRecord;
        scrittura.conStabilimenti = opzioni.conStabilimenti;
        scrittura.stabilimenti = opzioni.stabilimenti;
        scrittura.conReparti = opzioni.conReparti;
        scrittura.reparti = opzioni.reparti;
        scrittura.conDipendenti = opzioni.conDipendenti;
        scrittura.visibilita = opzioni.visibilita;
        scrittura.log = opzioni.log;
        scrittura.griglia = opzioni.griglia;
        ContestoEsportazione contesto(db);
        // Only the address is kept, so the context has to live until ScriviXML returns.
        scrittura.contesto = &contesto;
        aziende.Elemento(0)->ScriviXML(radice.append_child("azienda"), scrittura, errori);
    }
    Sezione(opzioni.log, u"Fine esportazione aziende"_qs, 27);
    if (opzioni.conPersonalizzazioni) {
        Sezione(opzioni.log, u"Inizio esportazione personalizzazioni"_qs, 37);
        TRL_Personalizzazioni personalizzazioni(db);
        EsportaPersonalizzazioniXml(personalizzazioni, radice);
    }
    if (opzioni.conTabelle) {
        Sezione(opzioni.log, u"Inizio esportazione tabelle"_qs, 27);
        TRL_Tabelle tabelle(0, db);
        if (const Esito scritte = tabelle.ScriviXML(radice); !scritte)
            errori << scritte.messaggio;
    }
    // The save comes before the closing message because its own failure must still reach the error
    // list.
    if (const Esito salvato = SalvaDocumentoXml(documento, file); !salvato)
        errori << salvato.messaggio;
    GetAvanzamento().Chiudi();

    if (!errori.isEmpty()) {
        QString testo;
        for (const QString &riga : std::as_const(errori))
            testo += riga + u'\n';
        if (opzioni.mostraMessaggio)
            MostraMessaggio(u"Estrazione dati ultimata con ERRORI : "_qs + testo, {mbOk}, TipoMessaggio::Informazioni);
        if (opzioni.log)
            *opzioni.log << testo;
    } else if (opzioni.mostraMessaggio && !opzioni.log) {
        MostraMessaggio(u"Estrazione dati ultimata correttamente."_qs, {mbOk}, TipoMessaggio::Informazioni);
    }
}

} // namespace vorkan::exchange
