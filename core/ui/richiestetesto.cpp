/*
 * Asks for one text or one date by reusing the pick-list dialog with its list hidden. A fresh
 * dialog is prepared with mode, title, size and label, its field is filled from the caller's
 * value, and exec decides the outcome. The value is written back only after Accepted, so a
 * cancelled dialog leaves it as it was.
 */
#include "core/ui/richiestetesto.h"

#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"

#include <QLabel>
#include <QListWidget>

namespace vorkan::core {

namespace {

constexpr QSize kTesto{600, 175};
constexpr QSize kData{500, 175};
constexpr int kLarghezzaEdit = 477;

// The dialog with its list hidden, the label above the field.
void prepara(TF_Seleziona &d, quint8 modalita, const QString &titolo, const QString &etichetta, const QSize &dimensione)
{
    d.SetModalita(modalita);
    d.setWindowTitle(titolo);
    d.SetDimensioneBase(dimensione);
    d.ui.L_Descrizione->setText(etichetta);
    d.ui.L_Elenco->hide();
    d.ui.LB_Elenco->hide();
}

EsitoDialogo chiediTesto(quint8 modalita, const QString &titolo, const QString &etichetta, bool maiuscolo,
                         QString &testo)
{
    TF_Seleziona d;
    prepara(d, modalita, titolo, etichetta, kTesto);
    d.ui.MLE_Descrizione->ImpostaMaiuscolo(maiuscolo);
    d.ui.MLE_Descrizione->setMinimumWidth(kLarghezzaEdit);
    // The opening text is put in capitals here as well, so a name passed as "visita" opens as
    // "VISITA".
    d.ui.MLE_Descrizione->setText(maiuscolo ? testo.toUpper() : testo);
    if (d.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    testo = d.ui.MLE_Descrizione->text();
    return EsitoDialogo::Confermato;
}

} // namespace

EsitoDialogo ChiediNomeDocumento(const QString &titolo, QString &nome)
{
    return chiediTesto(4, titolo, u"Nome doc."_qs, true, nome);
}

EsitoDialogo ChiediTesto(const QString &titolo, const QString &etichetta, QString &testo)
{
    return chiediTesto(16, titolo, etichetta, false, testo);
}

EsitoDialogo ChiediData(const QString &titolo, const QString &etichetta, QDate &data)
{
    TF_Seleziona d;
    prepara(d, 17, titolo, etichetta, kData);
    // The text edit gives way to the date edit, which sits under the same label.
    d.ui.MLE_Descrizione->hide();
    d.ui.MLDT_Data->show();
    d.ui.MLDT_Data->ImpostaData(data);
    if (d.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    data = d.ui.MLDT_Data->LeggiData();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
