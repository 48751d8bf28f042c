/*
 * Sets up the export of one department's employees, hands it to the shared document writer and
 * reports the outcome. The errors the writer collects decide both the closing message and the
 * returned value.
 */
#include "exchange/dipendentixml.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "services/ricerchedipendenti.h"

#include <QStringList>

namespace vorkan::exchange {

QString NomeFileEsportazioneDipendenti(int codiceAzienda, int codiceReparto, core::Database *db)
{
    // The path depends on the department's name alone, so two departments whose cleaned names are
    // equal share it, even in different companies, and the later export replaces the earlier
    // document.
    return core::GetCartellaTemp() + core::PulisciNomeFile(core::GetNomeReparto(codiceAzienda, codiceReparto, db))
        + u"_dipendenti.xml"_qs;
}

bool EsportaDipendentiXml(int codiceAzienda, int codiceReparto, bool mostraMessaggio, core::Database *db)
{
    services::ScritturaDipendentiXml scrittura;
    scrittura.codiceAzienda = codiceAzienda;
    scrittura.codiceReparto = codiceReparto;
    scrittura.soloAttivi = true;
    scrittura.ordine = u"NOM_DIP"_qs;
    // Never opened here: a display that the caller opened shows the count, the record line hidden.
    scrittura.passo = [](int scritti, int totale) {
        // Runs on the writer's calls, with the number written so far and the total: 3 and 40 show
        // "3 di 40".
        core::GetAvanzamento().ImpostaTesti(u"Esportazione dipendenti"_qs, {},
                                            QString::number(scritti) + u" di "_qs + QString::number(totale));
    };
    QStringList errori;
    services::ScriviFileDipendentiXml(NomeFileEsportazioneDipendenti(codiceAzienda, codiceReparto, db), scrittura,
                                      errori, db);
    if (mostraMessaggio) {
        if (errori.isEmpty())
            core::MostraMessaggio(u"Estrazione dati ultimata correttamente."_qs, {core::mbOk},
                                  core::TipoMessaggio::Informazioni);
        else
            core::MostraMessaggio(u"Estrazione dati ultimata con ERRORI : "_qs + errori.join(u"\n"_qs) + u"\n"_qs,
                                  {core::mbOk}, core::TipoMessaggio::Informazioni);
    }
    // The same result with or without the message, so a caller that keeps it quiet must look at
    // this value.
    return errori.isEmpty();
}

} // namespace vorkan::exchange
