#pragma once

// The visit window: one stored visit with every exam module and sub-record list of it.
// ApriVisita (apertura.h) opens it. It is a record window (FinestraRecord): Carica (set-up,
// lists and showing, in the order the opening needs), Memorizza through SalvaVisita, the
// changes since the load or the last store, the Conferma, Salva and Annulla commands with
// the question on a close with changes and, after it closes, LiberaListeVisita.

#include "core/base/esito.h"
#include "core/documents/percorsidocumenti.h"
#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"
#include "forms/registry/finestrarecord.h"
#include "forms/visit/f_visita_ui.h"
#include "forms/visit/fonteimportazione.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/modulivisita.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "services/salvavisita.h"

#include <QDate>
#include <QHash>
#include <QMetaType>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Memo;
class TR_Tabelle;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dipendente;
class TR_Personalizzazioni;
class TR_Visita;
class TR_Vis_Normopatologia;
class TRL_Normopatologie;
} // namespace vorkan::records

namespace vorkan::forms {

class PaginaCampi;

class TF_Visita : public FinestraRecord
{
    Q_OBJECT
public:
    // Builds the window and lays it out by the practice settings (FormCreate). nullptr is
    // the data module's database.
    explicit TF_Visita(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_Visita() override;

    // The exam pages the instruments write.
    [[nodiscard]] PaginaAudiometria &Audiometria() const { return *ui.Audiometria; }
    [[nodiscard]] PaginaTestDroghe &TestDroghe() const { return *ui.TestDroghe; }
    [[nodiscard]] PaginaSpirometria &Spirometria() const { return *ui.Spirometria; }

    // The whole opening of a visit, in order: the set-up of the window for the visit, its
    // lists, the showing; the window is then ready to be shown. documenti opens it on the
    // employee's documents, nuovaVisita tells a visit created a moment ago. A failure (a
    // list that cannot be read) is the result, and the window must not be shown.
    [[nodiscard]] core::Esito Carica(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita);
    // The opening again on the visit of the last one, from what is stored; false, told,
    // when something did not load.
    [[nodiscard]] bool Carica() override;
    // SalvaVisita: the failure returned, not told.
    [[nodiscard]] core::Esito Memorizza() override;

    // The steps of Carica.
    // The set-up for the visit: variants, instrument buttons, lookups, the employee, the
    // side menu of a medical visit. The window keeps the visit (the caller's) until it goes.
    [[nodiscard]] core::Esito InizializzaVisita(records::TR_Visita &visita);
    // The lists of the visit (ListeVisita::Carica) and its module indicators; for a visit
    // that is not stored the lists stay empty. With documenti the documents page is shown.
    [[nodiscard]] core::Esito CaricaListeVisita(int reparto);
    // The visit into the controls: caption, header and the exam's pages (ImpostaEsame).
    void CaricaDatiAVideo();
    // Frees the lists and what the window loaded for the visit.
    void LiberaListeVisita();

    // The module indicators from the exam, and the pages, result controls and grids they
    // show. Runs for a stored visit, and for a new one once exam and periodicity are chosen.
    void ImpostaEsame();
    // The header check: one line per missing item, each followed by "\r\n", appended to
    // messaggi; true when nothing was missing.
    bool ControllaDati(QString &messaggi);
    // Copies the controls into the visit and its module and sub-record records (scratch
    // copies first, so that a failed conversion changes none) and writes them all in one unit
    // of work; nothing stays written on failure, whose result names the table or the field and
    // carries the database's text. Then, for a medical visit, the fitness notes read back and
    // a warning when they came back different from the memo.
    [[nodiscard]] core::Esito SalvaVisita();
    // SalvaVisita with its messages (Salva): a failure is shown (its message and the
    // database's text) in any case, "Salvataggio effettuato." after a success unless
    // silenzioso. A success is the window's unchanged state.
    bool SalvaVisitaConMessaggio(bool silenzioso);
    // Whether anything of the visit was stored while the window was open: a save (Salva,
    // Conferma, the close question's "Sì") or an instrument's visit time (SalvaOraVisita).
    bool MemorizzataAlmenoUnaVolta() const { return m_memorizzata; }
    // The visit time an instrument stores at once (TR_Visita::SalvaORA_VIS); false, with the
    // visit's error, when it could not be written.
    [[nodiscard]] bool SalvaOraVisita(const QString &ora);

    records::TR_Visita &Visita() const { return *m_visita; }
    // The header: the visit's date, the signing doctor and the other items above the pages.
    IntestazioneVisita &Intestazione() const { return *ui.Panel3; }
    // "Dati generali Visita": job roles, result, result value and notes.
    PaginaDatiVisita &DatiGenerali() const { return *ui.DatiVisita; }
    ListeVisita &Liste() { return *m_liste; }
    const ModuliVisita &Moduli() const { return m_moduli; }
    ModuliVisita &Moduli() { return m_moduli; }
    // The visit's employee; nullptr when it could not be loaded.
    records::TR_Dipendente *Dipendente() const { return m_dipendente.get(); }
    // 1 male, 2 female, 0 otherwise.
    int GetSessoDipendente() const { return m_sessoDipendente; }
    // The whole practice defaults of the findings (NORMOPATOLOGIE); loaded for a medical visit.
    records::TRL_Normopatologie *Normopatologie() const { return m_normopatologie.get(); }
    int GetCodiceAzienda() const { return m_codiceAzienda; }
    int GetCodiceDipendente() const { return m_codiceDipendente; }
    int GetCodiceVisita() const { return m_codiceVisita; }
    int GetCodiceReparto() const { return m_codiceReparto; }
    // On from the window's creation until the visit is shown: the handlers that ask the
    // user something stay silent meanwhile.
    bool IsCaricamento() const { return m_caricamento; }
    // What the window shows now is the visit as loaded.
    void FineCaricamento()
    {
        m_caricamento = false;
        SegnaInvariata();
    }
    bool IsDocumenti() const { return m_documenti; }
    // The visit was created a moment before the window opened.
    bool IsVisitaAppenaCreata() const { return m_visitaAppenaCreata; }
    // The practice's designated database (IsClienteSanDalmiro and the archive
    // "001_Vorkan_Zentolvi_ALL" chosen at login, in any letter case).
    bool IsDatabaseDesignato() const { return m_databaseDesignato; }
    // The employee's document folder, made when missing; not ok, with the reason, when it
    // cannot be built.
    [[nodiscard]] core::EsitoPercorso CartellaDocumentiDipendente() const;
    // The folder for the pictures the opening shows (the spirometry curve, the drug-test
    // pictures); empty when it cannot be built, which is told once per window.
    QString CartellaImmaginiVisita();
    core::Database *GetDatabase() const { return m_db; }
    // The practice settings the window reads (the loaded row, or the defaults of a new one).
    const records::TR_Personalizzazioni &Impostazioni() const;

public slots:
    // Conferma (FinestraRecord): the header check, then the save; the window closes only
    // when the save succeeded. Salva: the save without the check, the window stays open.
    // Annulla closes and writes nothing, after the question when something changed.
    // Stampa: the save, then the document of the visit's module.
    void I_SalvaClick();
    void I_StampaClick();
    void MLCB_EsameExit();
    void MLCB_PeriodicitaExit();
    // The medical visit's side menu brought a sub-page on top: the objective exam is checked
    // as it comes into view.
    void SottopaginaVisitaMedicaScelta(int codice, QWidget *pagina);

public:
    // ---- Page behaviours.
    // Where the programme's and risks' sections import from.
    using FonteImportazione = forms::FonteImportazione;

public:
    // ---- Field maps, storing and the state of the visit (f_visita_mappe.cpp,
    // f_visita_salvataggio.cpp).
    // The record of a mapped table the window holds for the visit; nullptr when none.
    core::TMyRecord *RecordMappato(const QString &tabella) const;
    // Whether the map rows of the group belong to the visit now (storing: the rows stored).
    bool GruppoAttivo(GruppoCampi gruppo, bool memorizzando) const;
    // The window into the visit and its module records (SalvaDatiDaVideo). The strict
    // integers and the drug-test marks are checked first: a failure names the field and
    // changes no record. The missing records of the visit's modules are made (state 1).
    [[nodiscard]] core::Esito SalvaDatiDaVideo();
    // What the save writes besides the visit row, from the lists and the grids; the blood
    // and urine rows of the grid are made into `esami`, which the caller keeps.
    services::DatiSalvataggioVisita DatiSalvataggio(std::vector<std::unique_ptr<records::TR_Vis_Esaus>> &esami);

protected:
    // ---- Field interlocks (f_visita_vincoli.cpp).
    // The reason list refilled for the type (the shown reason kept when the new list has
    // it) and the fields of the type shown; the showing calls it.
    virtual void MLCB_TipoVisitaChange();

private:
    // The controls; callers reach the pages through the accessors above.
    Ui_F_Visita ui;
    // The opening size: the pages' width within the screen's available area.
    void dimensionaPerSchermo();
    void collegaVincoli();
    // The links of the pages' writing aids across pages, and the database of their add buttons.
    void collegaScelte();

    // The controls of map rows that the window's layout does not build, added to their pages.
    void creaControlliMappe();
    // The showing of a stored visit after its header (the maps, the grids).
    void mostraDatiVisita();
    void mostraGruppo(GruppoCampi gruppo);
    // The page that is a class of its own for the group's fields, or null.
    PaginaCampi *paginaDelGruppo(GruppoCampi gruppo) const;
    void memorizzaGruppo(GruppoCampi gruppo, bool soloControllo, QString &errore);
    // The display-screen questionnaire's symptom grids, "X" marks to and from the record.
    void assicuraRecordModuli();
    // The grid and label builders of the page behaviours, called by the showing.
    void aggiornaGriglieDellePagine();
    void RB_StatoVisitaChiusaClick();
    // The ionising-radiation indicator from the visit's risks, its page shown with it.
    void mostraRadiazioniIonizzanti();

public:
    // ---- Imports and copies (f_visita_importazioni.cpp), into the lists and controls only.
    // The seven import buttons: the programme's or the risks' section imports from the
    // source with the visit's job roles, employee and department.
    virtual void ImportaDaFonte(bool rischi, FonteImportazione fonte);

private:
    // The sections of their own work on the window's lists.
    void impostaSezioni();
    void creaImportazioni();

public:
    // ---- Tabs (f_visita_schede.cpp).
    // The grid of the chosen page filled afresh: documents, e-mails, further exams; other
    // pages load nothing. The list loading runs it once.
    void PageControl1Change();
    // The Titmus page's button: the Titmus window, or the vision-test window for that module.
    void I_TitmusClick();

protected:
    // The module's window on the record (the entry of its window), for the questionnaire
    // pages; true when confirmed.
    virtual bool FinestraModuloQuestionario(records::ModuloEsame modulo, core::TMyRecord &record, QString &risultato);

private:
    void collegaModuliVisita();
    // The documents and e-mail pages on the visit's employee, the further exams' page on the
    // new-visit dialog and the visit window.
    void creaSchedeDocumenti();

protected:
    // The print chooser (records::SelezionaStampa): confirmed with the chosen code, which
    // stays as given when nothing was selected.
    virtual core::EsitoDialogo SceltaStampa(const QString &titolo, quint32 maschera, int &documento);
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    // Conferma's header check (ControllaDati), the missing items told.
    bool Controlla() override;

private:
    // FormCreate's layout by the practice settings.
    void dispostaPerImpostazioni();
    // The set-up steps.
    void impostaVarianti();
    void impostaPulsantiStrumenti();
    [[nodiscard]] core::Esito riempiTabelle();
    void caricaDipendente();
    // Shows or hides a page of PageControl1.
    void mostraPagina(QWidget *pagina, bool visibile);
    void mostraErrore(const core::Esito &esito);
    // The page behaviours' connections.
    void collegaComportamentiPagine();

    core::Database *m_db;
    records::TR_Visita *m_visita = nullptr;
    std::unique_ptr<ListeVisita> m_liste;
    ModuliVisita m_moduli;
    std::unique_ptr<records::TR_Dipendente> m_dipendente;
    std::unique_ptr<records::TRL_Normopatologie> m_normopatologie;
    std::unique_ptr<records::TR_Personalizzazioni> m_impostazioniVuote;
    int m_sessoDipendente = 0;
    int m_codiceAzienda = 0;
    int m_codiceDipendente = 0;
    int m_codiceVisita = 0;
    int m_codiceReparto = 0;
    bool m_caricamento = true;
    // Panels moved after the window's Tab chain was built.
    bool m_tabulazioneDaRifare = false;
    bool m_documenti = false;
    bool m_visitaAppenaCreata = false;
    bool m_memorizzata = false;
    bool m_cartellaNonDisponibileDetta = false;
    bool m_databaseDesignato = false;
};

} // namespace vorkan::forms
