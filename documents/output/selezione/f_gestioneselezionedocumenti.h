#pragma once

#include "core/documents/esportazioni.h"
#include "core/ui/dialogobase.h"
#include "documents/output/selezione/modelloalberodocumenti.h"

#include <QString>

#include <QStringList>
#include <memory>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;
class QWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {
class GaugeInvioEmail;
}

namespace vorkan::documents {

class TrasferimentoSuIndicatore;

// What the caller of the document selection shows and hands in.
struct RichiestaSelezioneDocumenti {
    qint64 codiceAzienda = 0;    // 0 with no employee: search over all companies
    qint64 codiceDipendente = 0; // only that employee of the company
    bool mostraNomeFinale = false;
    bool mostraSalvaIn = false;
    bool mostraUnaCartellaPerDip = false;
    bool mostraConvertiWordInPdf = false;
    bool abilitaEmail = false;
    QString nomeFinale;
    QString cartella;
    core::Database *db = nullptr; // nullptr: the data module's database
};

// What a confirmed selection gives back.
struct SelezioneDocumenti {
    QStringList documenti; // full paths, in tree order
    QString nomeFinale;
    QString cartella; // only when the save-in panel was shown
    bool soloDocWord = false;
    bool soloDocPdf = false;
    bool unaCartellaPerDip = false;
    bool convertiWordInPdf = false; // only when the box was shown
};

// "Seleziona documenti": a company's (or one employee's) Word and PDF documents as a tree
// of employees, picked by hand or by name, kind and date; or, without keys, a search
// through every company's folders. The chosen documents can also go to the company by
// e-mail from here.
class TF_GestioneSelezioneDocumenti : public core::DialogoBase, public StatiNodoDocumenti
{
    Q_OBJECT
public:
    explicit TF_GestioneSelezioneDocumenti(const RichiestaSelezioneDocumenti &richiesta, QWidget *parent = nullptr);
    ~TF_GestioneSelezioneDocumenti() override;

    // The choice after a confirmed close.
    SelezioneDocumenti Selezione() const;
    int NumeroDocumentiSelezionati() const { return m_selezionati; }

    void PSB_SelezionaDocumentiClick();
    void PSB_InviaEmailClick();
    void PSB_ConfermaClick();
    void PSB_SelezionaTuttiClick();
    void PSB_DeselezionaTuttiClick();
    void PSB_DipAttiviClick();
    void I_SuClick();
    void I_GiuClick();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QTreeView *TreeView1;
    QLabel *L_SelezionaDocumenti;
    QLineEdit *E_SelezionaDocumenti;
    QListWidget *ChLB_Documenti;
    QLineEdit *MLE_Anno, *MLE_Mese, *MLE_Giorno;
    QPushButton *PSB_SelezionaDocumenti;
    QCheckBox *ChB_SoloDocWord, *ChB_SoloDocPDF, *ChB_UnaCartellaPerDip, *ChB_ConvertiWordInPdf;
    QPushButton *PSB_DipAttivi, *PSB_Espandi, *PSB_Comprimi, *PSB_SelezionaTutti, *PSB_DeselezionaTutti;
    QToolButton *I_Su, *I_Giu;
    QWidget *P_SalvaIn;
    QLineEdit *E_SalvaDocumentiIn;
    QToolButton *SB_DiaPathInstall;
    QLabel *L_NomeDocFinale;
    QLineEdit *E_NomeDocFinale;
    QPushButton *PSB_InviaEmail;
    QProgressBar *G_Email;
    QLabel *L_NrDocSelezionati;
    QPushButton *PSB_Conferma, *PSB_Annulla;

    void CaricaAlbero();
    void RicercaInTutteLeAziende(const std::array<QString, 3> &pattern);
    // Whether the filter boxes let a document of the state be chosen by hand or by a search.
    bool Ammesso(int stato) const;
    void Alterna(int nodo);
    void Sposta(int verso);
    void AggiornaContatore();
    void ImpostaContatore(int n);

    ModelloAlberoDocumenti *m_albero;
    RichiestaSelezioneDocumenti m_richiesta;
    QString m_baseDocumenti;
    int m_selezionati = 0;
    std::unique_ptr<forms::GaugeInvioEmail> m_gauge;
    std::unique_ptr<TrasferimentoSuIndicatore> m_trasferimento;
};

// Opens the selection modally; true when confirmed, with the choice in selezione.
[[nodiscard]] bool ApriSelezioneDocumenti(const RichiestaSelezioneDocumenti &richiesta, SelezioneDocumenti &selezione);

// The window as the document selector of the exports: over every company with a save-in
// folder, or over one company with one folder per employee offered.
class SelettoreDocumentiFinestra final : public core::SelettoreDocumenti
{
public:
    core::SceltaDocumenti Scegli(qint64 codiceAzienda) override;
};

} // namespace vorkan::documents
