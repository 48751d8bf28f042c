#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>

class QButtonGroup;
class QTableWidget;

namespace vorkan::core {
class TML_CheckBox;
enum class TSceltaDataStampa : int;
} // namespace vorkan::core

namespace vorkan::forms {

// One chosen quick print: its row of the quick-print table, the copies, and whether it
// is saved as PDF and signed.
struct TObjSelezioneStampe {
    quint8 tipo = 0;
    int copie = 0;
    bool salvaPdf = false;
    bool firma = false;
};

// The choice of the quick prints ("Seleziona stampe") that suit the caller's kinds of
// subject (bit n for kind n), with the date they carry.
class TF_SelezionaStampe : public DialogoConferma
{
    Q_OBJECT
public:
    enum Colonna { ColSel, ColDescrizione, ColCopie, ColPdf, ColFirma };

    TF_SelezionaStampe(const QList<TObjSelezioneStampe> &precedenti, quint32 tipi, bool sceltaSingola, bool nascondiPdf,
                       bool mostraFirma, QWidget *parent = nullptr);

    // The number of listed prints.
    int Righe() const;
    // The chosen prints, in the grid's order.
    QList<TObjSelezioneStampe> LeggiStampeScelte() const;

    // Whether the town of issue is the doctor's or the practice's.
    bool ComuneEmissioneDottoreStudio() const;
    // The date the prints carry: today, the visit's or none.
    core::TSceltaDataStampa DataStampa() const;

public slots:
    void I_ConfermaClick() override { accept(); }

private:
    QTableWidget *ASG_Stampe;
    core::TML_CheckBox *MLChB_ComuneEmissioneDottoreStudio;
    QButtonGroup *RG_DTStampaIdoneita;

    void riempiStampe(const QList<TObjSelezioneStampe> &precedenti, quint32 tipi);
    void spuntato(int riga, int colonna);

    bool m_sceltaSingola;
    bool m_nascondiPdf;
};

// Shows the chooser, unless no quick print suits the kinds (then told). On confirmation
// scelte, comuneEmissione and SceltaDataStampa take the dialog's choices and the result is
// true; otherwise they stay as they were.
bool ApriSelezionaStampe(QList<TObjSelezioneStampe> &scelte, quint32 tipi, bool &comuneEmissione, bool sceltaSingola,
                         bool nascondiPdf, bool mostraFirma, QWidget *parent = nullptr);

} // namespace vorkan::forms
