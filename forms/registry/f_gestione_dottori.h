#pragma once

#include "core/db/myrecord.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaanagrafica.h"

#include <memory>

class QComboBox;
class QLabel;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dottore;
}

namespace vorkan::forms {

template<class R> class CampiTesto;

// The editor of one doctor ("Gestione Dottore"). The name is the doctor's key: it can be
// typed only for a new doctor. "Numero RSM" shows only for a San Marino practice.
class TF_Gestione_Dottori : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Gestione_Dottori(records::TR_Dottore &dottore, bool rsm, QWidget *parent = nullptr);
    ~TF_Gestione_Dottori() override;

    core::TML_Edit *Campo(const QString &nome) const;

    core::TML_DTEdit *MLDTE_NatoIl;
    QComboBox *MLCB_Sesso;
    QLabel *L_FirmaAutografaImpostata;
    QPushButton *B_FileFirma;

public slots:
    // Checks the name, then copies the fields into the record and saves it; a fault or a
    // failed save is told and the editor stays open.
    void I_ConfermaClick() override;
    void B_FileFirmaClick();

private:
    void impostaEtichettaFirma();

    records::TR_Dottore &m_dottore;
    std::unique_ptr<CampiTesto<records::TR_Dottore>> m_campi;
    std::unique_ptr<CampiTesto<records::TR_Dottore>> m_campi3B;
};

// Opens the editor on the doctor (new or loaded); true when it was confirmed and saved.
bool ModificaDottore(records::TR_Dottore &dottore, bool rsm, QWidget *parent = nullptr);

// The list of the practice's doctors ("Dottori").
class TF_Gestione_Dottori_Lista : public ListaAnagrafica
{
    Q_OBJECT
public:
    TF_Gestione_Dottori_Lista(bool rsm, core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

public slots:
    void PSB_NuovoClick() override;
    void PSB_ModificaClick() override;
    void PSB_CancellaClick() override;

private:
    // The doctor of the row read afresh in the state; nothing after telling that it is
    // gone (mancante) or cannot be read.
    std::unique_ptr<records::TR_Dottore> leggi(int riga, core::TStatoRecord stato, const QString &mancante) const;

    bool m_rsm;
    core::Database *m_db;
};

// Opens the list for an administrator (anybody else is told and nothing opens); true
// when it was left with "&Esci".
bool ApriGestioneDottori(bool rsm, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
