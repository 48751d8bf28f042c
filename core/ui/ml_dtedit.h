#pragma once

#include <QDate>
#include <QLineEdit>

#include <functional>

namespace vorkan::core {

// The masked date edit ("dd/mm/yyyy", blanks as placeholders). Leaving it completes and
// normalises the date and reports a wrong one, keeping the focus; the owner may change
// or refuse every change of the text through OnChanging. Forms use the Cambiato signal
// (not textChanged): it is not raised for a refused change.
class TML_DTEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The sender, the present text and the new one, which the handler may change; clearing
    // consenti refuses the change.
    using TChangingDateEvent =
        std::function<void(TML_DTEdit *sender, const QString &vecchio, QString &nuovo, bool &consenti)>;

    // The text of an empty date.
    static const QString DataVuota;

    explicit TML_DTEdit(QWidget *parent = nullptr);

    // An empty date is allowed (default false).
    bool GetConDateNulle() const { return m_conDateNulle; }
    void SetConDateNulle(bool consenti) { m_conDateNulle = consenti; }
    void SetOnChanging(TChangingDateEvent gestore) { m_onChanging = std::move(gestore); }
    // The masked text, "  /  /    " when empty.
    QString Text() const { return displayText(); }
    // Goes through OnChanging when the text differs.
    void SetText(const QString &testo);
    // How many years after the current one a date may lie before the warning (default
    // 15); a negative value is ignored.
    int GetMax_Anni_Futuro() const { return m_maxAnniFuturo; }
    void SetMax_Anni_Futuro(int anni);
    // The future-years warning is active (default false).
    bool GetCheck_Data_Massima() const { return m_checkDataMassima; }
    void SetCheck_Data_Massima(bool attivo) { m_checkDataMassima = attivo; }

    // Shows the date (the empty mask for a null or zero date) without calling OnChanging.
    void ImpostaData(const QDate &giorno);
    // The date of the text, a null date when it is none. Without ConDateNulle an empty
    // text first becomes today, with its message.
    QDate LeggiData();

signals:
    void Cambiato();
    void Uscita();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // Writes a date of the control's own, without OnChanging.
    void scriviData(const QDate &giorno);
    void testoCambiato();
    void ValidaData(bool riformatta, bool mostraErrori);
    QDate ControllaData(bool forza, const QDate &giorno, bool annoQuattroCifre);
    void ControllaAnniFuturo(const QDate &giorno);
    // The width of a whole date; the edit narrows to it when its mask is put back.
    int larghezzaData() const;
    // The date of the day, month and year fields, two- and three-digit years completed.
    QDate dataDelTesto(bool *annoQuattroCifre = nullptr) const;

    bool m_conDateNulle = false;
    TChangingDateEvent m_onChanging;
    int m_maxAnniFuturo = 15;
    bool m_checkDataMassima = false;
    bool m_forzaMaschera = true;
    bool m_notificaCambio = true;
    bool m_avvisoMostrato = false;
    QString m_maschera;
    // While set, text changes raise no change event.
    bool m_silenzio = false;
};

// The year a typed year field stands for: up to the current year's two digits 20xx,
// above them 19xx; 100 to 999 become 1100 to 1999; four digits stay.
int CompletaAnno(int anno, int annoCorrente);

} // namespace vorkan::core
