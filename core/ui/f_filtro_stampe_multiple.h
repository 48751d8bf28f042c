#pragma once

#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"

#include <QDate>
#include <QString>

class QLabel;
class QToolButton;

namespace vorkan::core {

class TML_CheckBox;
class TML_DTEdit;

// The period of the prints of several companies, where their documents go (the employees'
// folders, the desktop: at least one) and their format, chosen by the button that confirms.
class TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende : public DialogoBase
{
    Q_OBJECT
public:
    enum Formato : quint8 { Word = 1, Pdf = 2 };

    explicit TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende(QWidget *parent = nullptr);

    quint8 GetFormatoScelto() const { return m_formatoScelto; }
    // Every problem of the choices, one "- " line each; empty when they are valid.
    QStringList Problemi();

    QLabel *L_DaDataVis;
    TML_DTEdit *MLDTE_DaDataVis;
    QLabel *L_ADataVis;
    TML_DTEdit *MLDTE_ADataVis;
    TML_CheckBox *MLCHB_DocDip;
    TML_CheckBox *MLChB_UltCopiaDesktop;
    QToolButton *PSB_Word;
    QToolButton *P_Pdf;
    QToolButton *PSB_Annulla;

private:
    // Closes with Accepted in that format when the choices are valid; otherwise lists the
    // problems in one message.
    void conferma(Formato formato);

    quint8 m_formatoScelto = 0;
};

// The dates, the two boxes and the format (1 Word, 2 PDF).
[[nodiscard]] EsitoDialogo ChiediPeriodoStampeMultiple(const QString &titolo, const QString &etichettaDa,
                                                       const QString &etichettaA, QDate &da, QDate &a,
                                                       bool &salvaNeiDipendenti, bool &copiaSulDesktop,
                                                       quint8 &formato);

} // namespace vorkan::core
