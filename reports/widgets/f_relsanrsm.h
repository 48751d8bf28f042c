#pragma once

#include "statutory/preparazioniallegato3b.h"
#include "statutory/relazionesanitariarsm.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QTabWidget;
class QToolButton;

namespace vorkan::reports {

// "Relazione Sanitaria RSM": the San Marino anonymous health report of a company and year,
// its values in three tabs to correct, and the PDF form filled with them.
class TF_RelSanRsm : public QDialog
{
    Q_OBJECT
public:
    // The caller keeps the data object and the message list, which must outlive the window.
    TF_RelSanRsm(int azienda, const statutory::TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                 const QDate &sopralluogo, QWidget *parent = nullptr);

    // Puts the object's values into the screen fields; adds the undefined-judgement line to
    // the caller's list when codes 0 and 11 have counts.
    void CaricaDati();
    // The form filled from the screen fields, copied to the company's document folder as
    // "RELAZIONE ANOMINA SANITARIA <year>.PDF" (replaced) and shown. Failures are shown and
    // leave the window open; the fields the form lacks are added to the caller's list.
    void GeneraPdf();

private:
    int m_azienda;
    const statutory::TOggetto_Allegato3B_2008 &m_dati;
    QStringList &m_righe;
    QDate m_sopralluogo;
    QList<statutory::CampoRelazioneRsm> m_campi;
    QList<QLineEdit *> m_edit;
    QTabWidget *PageControl1;
    QToolButton *I_PDF;
    QToolButton *I_Esci;
};

// Creates the window, fills it and shows it modally; 0 when it closes.
int ApriRelazioneSanitariaRsm(int azienda, const statutory::TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                              const QDate &sopralluogo);

// The Allegato 3B window's PDF command through the window above.
class RelazioneSanitariaRsmFinestra final : public statutory::RelazioneSanitariaRsm
{
public:
    void ApriRelazioneSanitariaRsm(int azienda, const statutory::TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                                   const QDate &ultimoSopralluogo) override
    {
        reports::ApriRelazioneSanitariaRsm(azienda, dati, righe, ultimoSopralluogo);
    }
};

} // namespace vorkan::reports
