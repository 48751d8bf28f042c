/*
 * Fills a check list with a company's sites and reads back the codes of the ticked ones, the code
 * travelling inside each line.
 */
#include "reports/widgets/elencostabilimenti.h"

#include "core/base/notificatore.h"
#include "records/company/widgets/caricacomponente.h"

#include <QListWidget>

namespace vorkan::reports {

bool RiempiStabilimenti(QListWidget &lista, int codiceAzienda, core::Database *db)
{
    // Cleared before the read, so a failure leaves an empty list and not the sites of the previous
    // company.
    lista.clear();
    records::OpzioniStabilimenti opzioni;
    opzioni.soloConNome = false;
    QList<core::VoceElenco> siti;
    if (const core::Esito esito = records::ElencaStabilimenti(codiceAzienda, opzioni, siti, db); !esito) {
        core::Errore(u"Impossibile leggere gli stabilimenti dell'azienda."_qs, esito.dettagli);
        return false;
    }
    for (const core::VoceElenco &sito : siti) {
        auto *voce = new QListWidgetItem(sito.testo, &lista);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        // StabilimentiSpuntati reads the code from this same role; the two must stay in step.
        voce->setData(Qt::UserRole, sito.oggetto);
    }
    return true;
}

QList<int> StabilimentiSpuntati(const QListWidget &lista)
{
    QList<int> codici;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == Qt::Checked)
            codici << lista.item(i)->data(Qt::UserRole).toInt();
    return codici;
}

} // namespace vorkan::reports
