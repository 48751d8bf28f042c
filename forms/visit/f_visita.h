#pragma once

// The visit window: one stored visit with every exam module and sub-record list of it.
// ApriVisita (apertura.h) opens it; the four operations of a record window are Carica
// (set-up, lists and showing, in the order the opening needs), SalvaVisita, the Conferma,
// Salva and Annulla commands and, after it closes, LiberaListeVisita.

#include "core/base/esito.h"
#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"
#include "forms/visit/f_visita_ui.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/modulivisita.h"
#include "services/salvavisita.h"

#include <memory>

namespace vorkan::core {
class Database;
class TR_Tabelle;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dipendente;
class TR_Personalizzazioni;
class TR_Visita;
class TRL_Normopatologie;
} // namespace vorkan::records

namespace vorkan::forms {

class TF_Visita : public core::DialogoBase
{
    Q_OBJECT
public:
    // Builds the window and lays it out by the practice settings (FormCreate). nullptr is
    // the data module's database.
    explicit TF_Visita(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_Visita() override;

    Ui_F_Visita ui;

    // The whole opening of a visit, in order: the set-up of the window for the visit, its
    // lists, the showing; the window is then ready to be shown. documenti opens it on the
    // employee's documents, nuovaVisita tells a visit created a moment ago. A failure (a
    // list that cannot be read) is the result, and the window must not be shown.
    [[nodiscard]] core::Esito Carica(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita);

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
    // The visit written through the installed save (salvataggiovisita.h); refused while none
    // is installed.
    [[nodiscard]] core::Esito SalvaVisita();
    // SalvaVisita with its messages: a failure is shown (its message and the database's
    // text) in any case, "Salvataggio effettuato." after a success unless silenzioso.
    bool SalvaVisitaConMessaggio(bool silenzioso);

    records::TR_Visita &Visita() const { return *m_visita; }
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
    void FineCaricamento() { m_caricamento = false; }
    bool IsDocumenti() const { return m_documenti; }
    // The visit was created a moment before the window opened.
    bool IsVisitaAppenaCreata() const { return m_visitaAppenaCreata; }
    // The practice's designated database (IsClienteSanDalmiro and the archive
    // "001_Vorkan_Zentolvi_ALL" chosen at login, in any letter case).
    bool IsDatabaseDesignato() const { return m_databaseDesignato; }
    // The smoking-matrix scores, shown on their page.
    int PunteggioDipendenzaMW = 0;
    int PunteggioMotivazioneMW = 0;
    // The employee's document folder; empty when it cannot be built.
    QString CartellaDocumentiDipendente() const;
    core::Database *GetDatabase() const { return m_db; }
    // The practice settings the window reads (the loaded row, or the defaults of a new one).
    const records::TR_Personalizzazioni &Impostazioni() const;

public slots:
    // Conferma: the header check, then the save; the window closes only when the save
    // succeeded. Salva: the save without the check, the window stays open. Annulla closes
    // and writes nothing. Stampa: the save, then the document of the visit's module.
    void I_ConfermaClick();
    void I_SalvaClick();
    void I_AnnullaClick();
    void I_StampaClick();
    void MLCB_EsameExit();
    void MLCB_PeriodicitaExit();
    // A side-menu item: its sub-page becomes the current one.
    void ALV_MenuVisMedLeftClickCell();
    // Sets the ionising-radiation indicator from the visit's risks and shows its page.
    virtual void AggiornaGrigliaRischi();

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
    // The state group yellow while "Aperta" is ticked, white otherwise.
    void ColoraStatoVisita();
    // ASG_Cancerogeni from the visit's carcinogens: substance (its code attached), CAS, kind,
    // units and values, at least one row, sorted by substance.
    void AggiornaGrigliaCancerogeni();
    // Spirometry: each percentage of measured over predicted, "###.#", empty when either is not a number.
    static QString PercentualeSpirometria(const QString &misurato, const QString &predetto);

protected:
    // Handlers that later parts of the window fill; the showing calls them where the
    // stored values need them.
    virtual void MLCB_TipoVisitaChange() { }
    virtual void MLCB_MotivoVisitaChange() { }
    virtual void MLCB_RipostoAcusticoChange() { }
    // An AUDIT answer list just shown (MLCB_FrqConChange and the others of the list).
    virtual void AuditRispostaChange(QComboBox *lista) { (void)lista; }

private:
    // The controls of map rows that the window's layout does not build, added to their pages.
    void creaControlliMappe();
    // The showing of a stored visit after its header (the maps, the grids).
    void mostraDatiVisita();
    void mostraGruppo(GruppoCampi gruppo);
    void memorizzaGruppo(GruppoCampi gruppo, bool soloControllo, QString &errore);
    std::array<QWidget *, 4> controlliCampo(const CampoVisita &campo) const;
    void dopoCampo(const CampoVisita &campo);
    void mostraTestDroghe();
    // The WinSpiroPro curve of the visit's day from the employee's folder.
    void mostraCurvaSpirometria();
    [[nodiscard]] QString memorizzaTestDroghe(bool soloControllo);
    void assicuraRecordModuli();
    QStringList diagnosiDaSalvare() const;
    void aggiornaGrigliaEsamiUrineSangue();
    // The grid and label builders of the page behaviours, called by the showing.
    void aggiornaGriglieDellePagine();
    void RB_StatoVisitaToggled(bool aperta);
    void RB_StatoVisitaChiusaClick(bool chiusa);

protected:
    // The print chooser (records::SelezionaStampa): confirmed with the chosen code, which
    // stays as given when nothing was selected.
    virtual core::EsitoDialogo SceltaStampa(const QString &titolo, quint32 maschera, int &documento);
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    // FormCreate's layout by the practice settings.
    void dispostaPerImpostazioni();
    // The set-up steps.
    void impostaVarianti();
    void impostaPulsantiStrumenti();
    [[nodiscard]] core::Esito riempiTabelle();
    void riempiValoriFissi();
    void caricaDipendente();
    void costruisciMenuVisitaMedica();
    // Shows or hides a page of PageControl1.
    void mostraPagina(QWidget *pagina, bool visibile);
    void scriviIntestazioniGriglie();
    void riempiSostanzeTestDroghe();
    void dispostaAudit(bool completo);
    // The sub-page of a menu code (the objective exam by NEW_ESA_OBB).
    QWidget *sottopaginaMenu(int codice) const;
    void mostraErrore(const core::Esito &esito);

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
    bool m_documenti = false;
    bool m_visitaAppenaCreata = false;
    bool m_databaseDesignato = false;
};

} // namespace vorkan::forms
