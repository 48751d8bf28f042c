#include "reports/widgets/elencostabilimenti.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/stabilimento.h"

#include <QListWidget>

namespace vorkan::reports {

bool RiempiStabilimenti(QListWidget &lista, int codiceAzienda, core::Database *db)
{
    lista.clear();
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    records::TRL_Azi_Stabilimento siti(db);
    if (!siti.CaricaPerAzienda(filtro, false) && !siti.GetUltimoErrore().isEmpty()) {
        core::Errore(u"Impossibile leggere gli stabilimenti dell'azienda."_qs, siti.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < siti.Conta(); ++i) {
        auto *voce = new QListWidgetItem(siti.Elemento(i)->GetDES_STA(), &lista);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        voce->setData(Qt::UserRole, siti.Elemento(i)->GetCOD_STA());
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
