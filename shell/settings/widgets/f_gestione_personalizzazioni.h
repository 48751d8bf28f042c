#pragma once

#include "core/ui/dialogobase.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::shell {

// "Personalizzazioni" (TF_Gestione_Personalizzazioni): every column
// of PERSONALIZZAZIONI and of SETTING_EMAIL on one control, over tabs, written back in one
// unit of work on "&Conferma". The window edits a copy of the settings it loaded; the
// global settings are replaced only after the commit.
//
// Each control is named after its column: "CB_" a check box, "E_" a field, "M_" a memo,
// "CMB_" a list, "RB_" the choices of a column, "PSB_" a button; Controllo finds it.
class TF_Gestione_Personalizzazioni : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Personalizzazioni(QWidget *parent = nullptr);
    ~TF_Gestione_Personalizzazioni() override;

    // Steps 2 to 6 of the opening: "Multi Azienda" shown only on a multi-company
    // installation, the scanner list, PERSONALIZZAZIONI (its design values when it does not
    // hold exactly one row), the device groups, SETTING_EMAIL. False after telling a
    // failed read.
    [[nodiscard]] bool Carica();

    // The control of a column of PERSONALIZZAZIONI or SETTING_EMAIL; nullptr for none.
    QWidget *Controllo(const QString &colonna) const;
    template<class W> W *Controllo(const QString &colonna) const { return qobject_cast<W *>(Controllo(colonna)); }
    // The columns of PERSONALIZZAZIONI the window loads and saves, in the window's order.
    QStringList ColonneMappate() const;
    // The e-mail settings on screen: texts as typed, lists by position (-1 none), ports 0
    // when not whole numbers.
    ImpostazioniEmail ValoriEmail() const;

    QTabWidget *PC_Schede;
    QTabWidget *PC_Email;
    QPushButton *I_Conferma;
    QPushButton *I_Annulla;
    QPushButton *PSB_TestImap;
    QPushButton *PSB_TestSmtp;
    QPushButton *PSB_EsportaEmail;
    QPushButton *PSB_ImportaEmail;
    QPushButton *PSB_CaricaDatiPortale;
    // The owner password of the protected PDFs: an installation secret, not a column.
    QLineEdit *E_PasswordProprietarioPdf;
    QPushButton *PSB_RimuoviPasswordPdf;

public slots:
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }
    void TestImapClick();
    void TestSmtpClick();
    void EsportaEmailClick();
    void ImportaEmailClick();
    void CaricaDatiPortaleClick();
    void RimuoviPasswordPdfClick();

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    using P = records::TR_Personalizzazioni;
    // One column: how its control shows the loaded value and gives it back.
    struct Legame {
        QString colonna;
        std::function<void(const P &)> carica;
        std::function<void(P &)> salva;
    };
    // A switch and the controls it enables.
    struct Gruppo {
        QCheckBox *interruttore;
        QList<QWidget *> controlli;
        bool alCaricamento; // the rule runs once at opening too
    };

    // The tabs and their controls.
    QWidget *schedaGenerale1();
    QWidget *schedaGenerale2();
    QWidget *schedaGenerale3();
    QWidget *schedaStampe();
    QWidget *schedaPdf();
    QWidget *schedaMultiAzienda();
    QWidget *schedaSpirometri();
    QWidget *schedaAudiometri();
    QWidget *schedaEcg();
    QWidget *schedaScanner();
    QWidget *schedaFirma();
    QWidget *schedaDrugTest();
    QWidget *schedaTesseraSanitaria();
    QWidget *schedaPortale();
    QWidget *schedaEmail();
    QWidget *schedaFatturazione();
    QWidget *schedaLaboratorio();
    QWidget *schedaPreventivi();
    QWidget *schedaDismessi();

    // Control makers: each names the control after its column and binds it when given
    // the column's accessors. condizione: a switch whose group shows the value only while on.
    using Flag = bool (P::*)() const;
    using ImpostaFlag = void (P::*)(const bool &);
    using Testo = QString (P::*)() const;
    using ImpostaTesto = void (P::*)(const QString &);
    QCheckBox *casella(const QString &colonna, const QString &testo, Flag leggi, ImpostaFlag scrivi,
                       Flag condizione = nullptr);
    QLineEdit *campo(const QString &colonna, int lunghezza, Testo leggi, ImpostaTesto scrivi, bool rifila = false,
                     Flag condizione = nullptr);
    template<class I>
    QLineEdit *campoIntero(const QString &colonna, int lunghezza, I (P::*leggi)() const, void (P::*scrivi)(const I &),
                           Flag condizione = nullptr);
    QPlainTextEdit *memo(const QString &colonna, Testo leggi, ImpostaTesto scrivi);
    QLineEdit *campoEmail(const QString &colonna, int lunghezza);
    QCheckBox *casellaEmail(const QString &colonna, const QString &testo);
    QComboBox *listaEmail(const QString &colonna, const QStringList &voci);
    // A field with its chooser button on one row of a grid.
    QToolButton *scelta(const QString &nome, const std::function<void()> &azione);
    void riga(QGridLayout *griglia, int r, const QString &etichetta, QWidget *controllo, QWidget *pulsante = nullptr,
              QList<QWidget *> *gruppo = nullptr);
    void registra(const QString &colonna, QWidget *controllo);
    void lega(const QString &colonna, std::function<void(const P &)> carica, std::function<void(P &)> salva);
    void gruppo(QCheckBox *interruttore, QList<QWidget *> controlli, bool alCaricamento = true);
    void applicaGruppo(const Gruppo &g);

    // The file and folder choosers of the device tabs.
    void scegliFile(QLineEdit *campo, const QString &filtro, bool soloCartella = false);
    void scegliCartella(QLineEdit *campo, const QString &titolo);
    void scegliCartellaBarra(QLineEdit *campo);
    void scegliMezzo(QLineEdit *campo, const QString &titolo);

    void caricaEmail();
    // The PDF password field empty, its placeholder telling whether one is stored.
    void caricaPasswordPdf();
    void impostaAccount(const ImpostazioniEmail &valori);
    // The refresh after the commit: the Office version read again at its next use.
    void aggiornaStatoGlobale();

    std::vector<Legame> m_legami;
    std::vector<Gruppo> m_gruppi;
    QHash<QString, QWidget *> m_controlli;
    QList<QWidget *> m_tasti;
    QComboBox *m_risultato = nullptr;
    QComboBox *m_risultatoAudioSpiro = nullptr;
    QComboBox *m_office = nullptr;
    QComboBox *m_scadenze = nullptr;
    QButtonGroup *m_pdf = nullptr;
    QButtonGroup *m_maestro = nullptr;
    QButtonGroup *m_tipoEmail = nullptr;
    QComboBox *m_scanner = nullptr;
    bool m_caricamento = false;
};

// ApriPersonalizzazioni: for an administrator (kind 1) only, after the administrator check
// and its refusal; opens the window modally, which saves both rows on its confirmation.
void ApriPersonalizzazioni(QWidget *parent = nullptr);

} // namespace vorkan::shell
