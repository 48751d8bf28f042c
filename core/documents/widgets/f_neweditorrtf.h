#pragma once

#include "core/ui/dialogobase.h"
#include "core/ui/tastirapidi.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QSpinBox;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QToolButton;
class QWidget;

namespace vorkan::core {

class TML_CheckBox;
class TML_GroupBox;
class TML_Memo;

// The controls of the document editor window.
struct Ui_F_NewEditorRTF {
    QWidget *P_ToolBar;
    QComboBox *FontName;
    QSpinBox *FontSize;
    QToolButton *BoldButton;
    QToolButton *ItalicButton;
    QToolButton *UnderlineButton;
    QToolButton *LeftAlign;
    QToolButton *CenterAlign;
    QToolButton *RightAlign;
    // The alignment buttons, each with its alignment code as id: 0 left, 2 centre, 1 right.
    QButtonGroup *Allineamenti;
    QToolButton *BulletsButton;
    QWidget *P_Editor;
    QTextEdit *JVRE_Doc;
    QWidget *P_Bottom;
    QLabel *I_Salva;
    QLabel *L_Salva;
    QToolButton *PSB_Genera;
    QToolButton *PSB_Word;
    QToolButton *PSB_PDF;
    QToolButton *PSB_Stampa;
    QToolButton *PSB_Esci;
    QWidget *P_Options;
    TML_GroupBox *MLGB_ComuneEmissione;
    TML_CheckBox *MLChB_ComuneEmissioneDottoreStudio;
    TML_GroupBox *MLGB_Logo;
    TML_CheckBox *MLChB_StampaLogo;
    TML_CheckBox *MLChB_StampaFirmaAutografa;
    TML_GroupBox *MLGB_RisparmioInchiostro;
    TML_CheckBox *MLChB_RisparmioInchiostroNoGrassetto;
    TML_GroupBox *MLGB_SalvaDocumento;
    TML_CheckBox *MLChB_SalvaDocumento;
    QLabel *L_NomeDocumento;
    TML_Memo *MLM_NomeDocumento;

    void setupUi(QWidget *finestra);
};

// The base of the print-option windows: the composer writes the document into the
// editor, and the output commands turn it into a word-processor document or a PDF that
// is opened, printed or filed in the owner's folder. Each print window derives from it,
// adds its options and its own "&Genera", and loads and saves its stored options in
// CaricaOpzioni and SalvaOpzioni. The creator owns the window.
class TF_NewEditorRTF : public DialogoBase
{
    Q_OBJECT
public:
    // Kind 0: no template is looked up and no option group is special.
    explicit TF_NewEditorRTF(QWidget *owner);
    TF_NewEditorRTF(QWidget *owner, int tipoDocumento);
    ~TF_NewEditorRTF() override;

    qint64 GetCodiceAzienda() const { return m_codiceAzienda; }
    void SetCodiceAzienda(qint64 v) { m_codiceAzienda = v; }
    qint64 GetCodiceRiferimento() const { return m_codiceRiferimento; }
    void SetCodiceRiferimento(qint64 v) { m_codiceRiferimento = v; }
    qint64 GetCodiceReparto() const { return m_codiceReparto; }
    void SetCodiceReparto(qint64 v) { m_codiceReparto = v; }
    qint64 GetCodiceDipendente() const { return m_codiceDipendente; }
    void SetCodiceDipendente(qint64 v) { m_codiceDipendente = v; }
    qint64 GetCodiceVisita() const { return m_codiceVisita; }
    void SetCodiceVisita(qint64 v) { m_codiceVisita = v; }
    QDateTime GetDataRiferimento() const { return m_dataRiferimento; }
    void SetDataRiferimento(const QDateTime &v) { m_dataRiferimento = v; }
    QDateTime GetDataDa() const { return m_dataDa; }
    void SetDataDa(const QDateTime &v) { m_dataDa = v; }
    QDateTime GetDataA() const { return m_dataA; }
    void SetDataA(const QDateTime &v) { m_dataA = v; }
    int GetTipoDocumento() const { return m_tipoDocumento; }
    void SetVarianteIntestazione(bool v) { m_varianteIntestazione = v; }

    // Produces the document from the editor: a temporary one, or the named one in the
    // owner's folder when "Salva documento" is ticked; then prints or opens it. Every
    // run writes its steps to "audio2.txt" of the temporary folder.
    void GeneraDocumento(bool comePdf, bool stampa);
    // One message with the composer's warnings, when there are any.
    void MostraAvvertimenti();
    // True for a name; otherwise the reason is appended to errori.
    bool ControllaNomeDocumento(const QString &nome, QString &errori) const;

    // The commands. The base "&Genera" composes nothing: it enables the output commands.
    virtual void PSB_GeneraClick();
    void PSB_WordClick();
    void PSB_PDFClick();
    void PSB_StampaClick();
    void PSB_EsciClick();
    void MLChB_SalvaDocumentoClick();
    // Closing the window (also by Escape) deletes the temporary documents and pictures it
    // produced, then saves the options.
    void done(int risultato) override;

    Ui_F_NewEditorRTF ui;

protected:
    // What the generator of the office suite is given.
    struct RichiestaDocumento {
        const QTextDocument *documento = nullptr;
        bool salvataggio = false;
        bool comePdf = false;
        bool varianteIntestazione = false;
        int tipoOffice = 0;
        QString percorsoPrototipo;
        QString nome;
        QString cartella;
        bool prototipoTrovato = false;
        bool senzaPrototipo = false;
    };

    // Run once, when the window is first shown: the base looks up the base template.
    virtual void CaricaPrototipoBase();
    // After SalvaOpzioni when the window closes: the base empties the warnings.
    virtual void LiberaRisorse();
    // Each time the window is shown: the proposed name and the signature box. A print
    // window loads its stored options after calling it.
    virtual void CaricaOpzioni();
    // When the window closes; nothing in the base.
    virtual void SalvaOpzioni();
    // Writes the document for the suite (1 DOCX, 2 ODT) or as PDF into the request's
    // folder under its name through the installed editor builder, and returns its path;
    // empty when nothing was written (also without a suite), the reason shown.
    virtual QString GeneraDocumentoEditor(const RichiestaDocumento &richiesta);
    // The Alt shortcuts of the window; a print window adds Alt+T.
    virtual ComandiRapidi GetComandiRapidi();

    // The warnings the composer collects.
    QStringList &Avvertimenti() { return m_avvertimenti; }
    // A picture the composer drew for this window (the audiogram): deleted on close.
    void AggiungiImmagineAudiogramma(const QString &percorso) { m_immagini.append(percorso); }

    QString GetPercorsoPrototipo() const { return m_percorsoPrototipo; }
    QString GetPercorsoDocumento() const { return m_percorsoDocumento; }
    bool GetPrototipoTrovato() const { return m_prototipoTrovato; }
    bool GetSenzaPrototipo() const { return m_senzaPrototipo; }

    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void ImpostaTipoDocumento(int tipo);
    void ImpostaNomeDocumento();
    void FormCreate();
    void FormClose();
    // The document shown or printed through the installed delivery of documents.
    void Consegna(const QString &percorso, bool stampa);
    // The editor's formatting commands.
    void ApplicaFormato(const std::function<void(QTextCharFormat &)> &modifica);
    void AllineaClick(int codice);
    void BulletsClick(bool attivo);
    void JVRE_DocSelectionChange();

    bool m_aggiornamento = false;
    int m_tipoDocumento = 0;
    qint64 m_codiceAzienda = 0;
    qint64 m_codiceRiferimento = 0;
    qint64 m_codiceReparto = 0;
    qint64 m_codiceDipendente = 0;
    qint64 m_codiceVisita = 0;
    QDateTime m_dataRiferimento;
    QDateTime m_dataDa;
    QDateTime m_dataA;
    bool m_varianteIntestazione = false;
    QStringList m_avvertimenti;
    QString m_percorsoPrototipo;
    QString m_percorsoDocumento;
    bool m_prototipoTrovato = false;
    bool m_senzaPrototipo = false;

    bool m_creata = false;
    bool m_chiusa = false;
    QStringList m_temporanei;
    QStringList m_immagini;
};

} // namespace vorkan::core
