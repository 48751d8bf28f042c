#pragma once

#include "core/documents/ufficio.h"
#include "documents/output/office/salvadocumento.h"
#include "core/ui/dialogobase.h"
#include "core/ui/tastirapidi.h"

#include <QDate>
#include <QString>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::documents {

// The controls of the save-document dialog.
struct Ui_F_Gestione_Salva_Documento_Nome_File {
    QTabWidget *PageControl1;
    QWidget *TS_Generale;
    core::TML_CheckBox *MLChB_SalvaDoc;
    QLabel *L_Descrizione;
    core::TML_Edit *MLE_Descrizione;
    core::TML_CheckBox *MLChB_ComuneEmissioneDottoreStudio;
    core::TML_CheckBox *MLCHB_FirmaElettronicaDipendente;
    QWidget *TS_Cartella;
    QLabel *L_PaginaInizio;
    core::TML_Edit *MLE_PaginaInizio;
    QLabel *L_NrGGEsamiIntegrativiCartella;
    core::TML_Edit *MLE_NrGGEsamiIntegrativiCartella;
    core::TML_CheckBox *MLChB_StampaBevFumCarPer;
    core::TML_CheckBox *MLChB_NonStampareEspRisInCartella;
    QWidget *TS_FrontespizioCartella;
    QButtonGroup *RG_IstituzioneCartella;
    core::TML_Edit *E_AltriMotiviCartella;
    QWidget *TS_Idoneita;
    QButtonGroup *RG_DTStampaIdoneita;
    core::TML_CheckBox *MLChB_RischiSuUnaRiga;
    core::TML_CheckBox *MLChB_NoEspRischi;
    core::TML_CheckBox *MLChB_NonStampareDatiAzienda;
    QWidget *TS_ProtocolloRSM;
    QButtonGroup *RG_Protocollo;
    QWidget *TS_IncaricoMedico;
    core::TML_DTEdit *MLDTE_IncMedDataStampa;
    core::TML_DTEdit *MLDTE_IncMedDataIncarico;
    core::TML_CheckBox *MLChB_StpSedeInveceStabPrin;
    QWidget *TS_Protocollo;
    core::TML_CheckBox *MLChB_NonStampareNumeroDipendentiMansione;
    QWidget *TS_Audio;
    core::TML_CheckBox *MLChB_AudioImgSfondo;
    QWidget *P_Bottom;
    QToolButton *PSB_Word;
    QToolButton *PSB_Pdf;
    QToolButton *PSB_PdfFea;
    QToolButton *PSB_FirmaCerta;
    QToolButton *PSB_Annulla;

    void setupUi(QWidget *finestra);
};

// "Genera documento": where and in which form a print's document is produced, with the
// print options of its kind. The creator owns the window.
class TF_Gestione_Salva_Documento_Nome_File : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Salva_Documento_Nome_File(QWidget *owner = nullptr);
    ~TF_Gestione_Salva_Documento_Nome_File() override;

    // Tabs, boxes and buttons for the request's kind, the stored options loaded.
    void Prepara(const RichiestaSalvaDocumento &richiesta);
    // The chosen path and the options, the stored ones written back; false, with the
    // reason shown, when the document's folder cannot be had.
    [[nodiscard]] bool Leggi(OpzioniSalvaDocumento &opzioni);

    core::TipoFormatoDoc GetTipoFormatoDoc() const { return m_tipoFormatoDoc; }
    void SetTipoFormatoDoc(core::TipoFormatoDoc tipo) { m_tipoFormatoDoc = tipo; }

    void PSB_WordClick();
    void PSB_PdfClick();
    void PSB_PdfFeaClick();
    void PSB_FirmaCertaClick();
    void PSB_AnnullaClick();
    void MLChB_SalvaDocClick();

    Ui_F_Gestione_Salva_Documento_Nome_File ui;

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    // Whether a PDF can be made here; otherwise the message with its second line is told.
    bool PdfPossibile(const QString &messaggio) const;
    // Confirms with the kind, unless the description cannot be a file name.
    void Conferma(core::TipoFormatoDoc tipo);
    void CaricaOpzioniStampa(int tipoVisita);
    void SalvaOpzioniStampa();

    RichiestaSalvaDocumento m_richiesta;
    core::TipoFormatoDoc m_tipoFormatoDoc = core::TipoFormatoDoc::Nessuno;
    bool m_gestFeaSignPro = false;
    bool m_gesFirmaCerta = false;
    bool m_firmaCertaConCertificato = false;
    bool m_gestFeaSmart = false;
};

// Asks where and in which form the document goes; silent mode confirms the defaults as
// an office file without showing the window. True when confirmed: only then is opzioni
// written.
[[nodiscard]] bool ApriSalvaDocumentoNomeFile(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni);

} // namespace vorkan::documents

namespace vorkan::documents {

// The template prints' save-document dialog: ApriSalvaDocumentoNomeFile.
class DialogoSalvaDocumentoNomeFile final : public DialogoSalvaDocumento
{
public:
    bool Apri(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni) override
    {
        return ApriSalvaDocumentoNomeFile(richiesta, opzioni);
    }
};

} // namespace vorkan::documents
