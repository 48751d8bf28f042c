#pragma once

#include "core/ui/dialogobase.h"
#include "forms/registry/calcoloniosh.h"

#include <QString>
#include <QStringList>

#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// What the employee window hands the calculator; only kept, never stored.
struct DatiNiosh {
    int codiceDipendente = 0;
    int codiceAzienda = 0;
    int eta = 0;
    QString sesso;
    QString nomeAzienda;
    QString nomeDipendente;
    QString comuneNascita;
    QString provinciaNascita;
    QString dataNascita;
    QString comuneResidenza;
    QString provinciaResidenza;
    QString cap;
    QString indirizzo;
    QString mansione;
};

// The NIOSH lifting-index calculator of one employee.
class TF_GestioneDipendenteNiosh : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_GestioneDipendenteNiosh(const DatiNiosh &dati, core::Database *db, QWidget *parent = nullptr);

    // Every one of the nine groups chosen and a weight above 0.
    bool VociComplete() const;
    // The bookmark lines of the print.
    QStringList PreparaSegnalibri() const;

    // The groups in the order of niosh::Gruppo.
    std::array<QButtonGroup *, niosh::NumeroGruppi> Gruppi;
    QButtonGroup *ARG_Eta, *ARG_Sesso, *ARG_Altezza, *ARG_DistanzaVerticale, *ARG_DistanzaOrizzontale,
        *ARG_DislocazioneAngolare, *ARG_GiudizioPresa, *ARG_FrequenzaContinuo, *ARG_FrequenzaAtti;
    QLineEdit *E_EtaSesso, *E_AltezzaTerra, *E_DistanzaVerticale, *E_DistanzaOrizzontale, *E_DislocazioneAngolare,
        *E_GiudizioPresa, *E_Frequenza, *E_PesoSollevato, *E_PesoLimiteRaccomandato, *E_IndiceSollevamento;
    QPushButton *PSB_Calcola, *PSB_Stampa;

public slots:
    void ARG_EtaClick();
    void ARG_AltezzaClick();
    void ARG_DistanzaVerticaleClick();
    void ARG_DistanzaOrizzontaleClick();
    void ARG_DislocazioneAngolareClick();
    void ARG_GiudizioPresaClick();
    void ARG_FrequenzaContinuoClick();
    void E_PesoSollevatoExit();
    void PSB_CalcolaClick();
    void PSB_StampaClick();

private:
    void fattore(niosh::Gruppo gruppo, QLineEdit *box);
    // The description of the group's choice as the print names it.
    QString voce(niosh::Gruppo gruppo) const;

    DatiNiosh m_dati;
    core::Database *m_db;
};

// Opens the calculator modally on the employee: the age band and sex preselected.
void ApriCalcoloNiosh(const DatiNiosh &dati, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
