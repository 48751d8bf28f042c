#pragma once

#include "core/base/notificatore.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vorkan::core {

// Results of the free-caption variant (9 for the first caption, up to 13) and of the
// output-kind choosers.
inline constexpr int PrimaScelta = 9;
enum TipoStampaScelta : int { tsWord = 9, tsPdf = 10, tsExcel = 11 };

// The message dialog: an icon and a title by message type, the message, a row of up to
// five buttons under it and, on request, a details text that unfolds below. Sized to its
// text and centred on the window that asked. It closes only through a button: Escape,
// Enter and the system close do nothing.
class TF_DlgErrMsg : public QDialog
{
    Q_OBJECT
public:
    explicit TF_DlgErrMsg(QWidget *parent = nullptr);

    // Shows the message modally and returns the pressed button kind: what the program's
    // notifier does for MostraMessaggio.
    static int Mostra(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo, const QString &dettagli,
                      bool espandiDettagli);

    // Title, icon and, when asked, the type's sound; a type outside 0 to 3 changes nothing.
    void ImpostaTipo(TipoMessaggio tipo, bool suono);
    // Places the kinds 1 to 8 in order from SB_1 (others are skipped), at most five, or
    // four and the details button when conDettagli.
    void ImpostaPulsanti(const QList<int> &tipi, bool conDettagli);
    // Places the captions from SB_1 with the results 9, 10, ... under the same limit.
    void ImpostaPulsantiLiberi(const QStringList &captions, bool conDettagli);
    void ImpostaTesti(const QString &messaggio, const QString &dettagli);
    // Unfolds or folds the details under the buttons.
    void AlternaDettagli();
    bool DettagliAperti() const;
    // 0 while no button was pressed.
    int Risultato() const { return m_risultato; }
    void ImpostaPortaInPrimoPiano(bool attivo) { m_portaInPrimoPiano = attivo; }

protected:
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

public slots:
    void reject() override;

private:
    void Btn_Click(QToolButton *pulsante);
    void posiziona(int indice, const QString &caption, int tag);
    // Fits the dialog to its text, buttons and, when open, details.
    void dimensiona();
    // A dialog that no button could close gets "&Ok".
    void garantisciChiusura(bool conDettagli, int posati);

    QPointer<QWidget> m_richiedente;
    QLabel *m_icona;
    QLabel *m_messaggio;
    QDialogButtonBox *m_fila;
    QPlainTextEdit *m_dettagli;
    QList<QToolButton *> m_pulsanti;
    int m_risultato = 0;
    bool m_portaInPrimoPiano = true;
};

// The free-caption variant: returns 9 for the first caption, 10 for the second, up to 13.
int MostraMessaggioPulsanti(const QString &messaggio, TipoMessaggio tipo, const QStringList &captions,
                            bool sempreInPrimoPiano, bool portaInPrimoPiano, const QString &dettagli = {},
                            bool espandiDettagli = false);
// MostraMessaggioPulsanti without stay-on-top, brought to the front.
int MostraMessaggioScelte(const QString &messaggio, TipoMessaggio tipo, const QStringList &captions,
                          const QString &dettagli = {}, bool espandiDettagli = false);
// The output kind of a print: tsWord or tsPdf; the Excel variant also tsExcel.
int ScegliTipoStampa();
int ScegliTipoStampaExcel();

// MostraMessaggio through this dialog; the program installs it at start-up.
class NotificatoreDialogo final : public Notificatore
{
public:
    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                        const QString &dettagli, bool espandiDettagli) override;
};

} // namespace vorkan::core
