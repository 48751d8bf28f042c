#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class QWidget;

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
class TML_GroupBox;
} // namespace vorkan::core

namespace vorkan::documents {

// Lays out "Anno" and "Dal" ... "al" in the period group and names the fields
// MLE_Anno<nome>, MLDTE_DaData<nome> and MLDTE_AData<nome>: the year "0" (four characters
// at most), the dates empty.
void DisponiPeriodo(core::TML_GroupBox *gruppo, core::TML_Edit *anno, core::TML_DTEdit *da, core::TML_DTEdit *a,
                    const QString &nome);

// A year of four characters other than "0".
bool AnnoStampaValido(const QString &anno);
// A usable year, or else both dates set with the end not before the start.
bool PeriodoStampaValido(const QString &anno, const QDate &da, const QDate &a);

// The key filter of the windows' year and date fields: only digits, Backspace and Enter
// are typed; Accettato comes before each of them reaches the field.
class FiltroCifre final : public QObject
{
    Q_OBJECT
public:
    explicit FiltroCifre(QWidget *campo);

signals:
    void Accettato();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};

} // namespace vorkan::documents
