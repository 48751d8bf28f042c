#pragma once

#include "forms/visit/mappecampivisita.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QStackedWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Visita;
class TR_Vis_Normopatologia;
} // namespace vorkan::records

namespace vorkan::forms {

class ListeVisita;
class SezioneAnamnesiFamiliare;
class SezioneAnamnesiLavorativa;
class SezioneAnamnesiPatologica;
class SezioneAnamnesiPersonale;
class SezioneCampi;
class SezioneDatiGeneraliVisitaMedica;
class SezioneDiagnosiPrincipali;
class SezioneEsameObiettivo;
class SezioneEsameObiettivoNuovo;
class SezioneIdoneitaAlcolDroghe;
class SezioneInfortuni;
class SezioneMalattieProfessionali;
class SezioneProgrammaSorveglianza;
class SezioneRischiProtezioni;
class SezioneSostanzeStupefacenti;
class SezioneSottorecord;
class SezioneVaccinazioni;

// "Visita Medica": the side menu over the sub-pages of the medical visit, the older picture
// menu beside it (kept hidden) and the sections that are classes of their own, each filling
// its sub-page. The sub-pages keep their names and captions for the menu.
class PaginaVisitaMedica : public QWidget
{
    Q_OBJECT
public:
    // The sub-pages in design order, as they stand in PC_VisMed.
    enum class Sottopagina {
        DatiGenerali,
        RischiProtezioni,
        AnamnesiPersonale,
        SostanzeStupefacenti,
        EsameObiettivo,
        Vaccinazioni,
        MalattieProfessionali,
        AnamnesiLavorativa,
        Infortuni,
        AnaPatAnaFam,
        PrgSrvSan,
        AnamnesiFamiliare,
        EsameObiettivoNew,
        DiagnosiPrincipali,
        IdoAlcolDroghe,
    };

    explicit PaginaVisitaMedica(QWidget *parent);

    // The sub-page the window still fills itself (the sections not yet classes of their own).
    [[nodiscard]] QWidget *Pagina(Sottopagina s) const;
    // The sub-page of a side menu's code (menuvisitamedica.h): the objective exam by the
    // practice's NEW_ESA_OBB as it is now; null for an unknown code.
    [[nodiscard]] QWidget *PaginaDelCodice(int codice) const;

    // While the window builds its forms: the sections' map fields that no part of the window
    // holds, each in its section's box (the personal anamnesis' own, the general data's).
    void CostruisciCampiMancanti(const QWidget &finestra);
    // Once, after the window has built its pages: the sections' lookups.
    void Prepara();
    // The visit's lists the sections work on from now on, which the window owns; the
    // diagnoses take the lists even with no visit.
    void Imposta(ListeVisita &liste, records::TR_Visita *visita);
    // The side menu and the pictures' places of the visit kind's layout (TIP_VIS), its first
    // item chosen; the sections' grids from the lists.
    void MostraMenu(int tipoVisita, core::Database *db);
    // The sections' grids from the lists.
    void MostraGriglie();
    // Whether a showing or a storing takes the rows of the group: the objective exam of the
    // practice's setting (nuovoEsame: the new one), the periodic exams' boxes shown always but
    // stored with the classic exam only; none of another page's groups.
    static bool GruppoPreso(GruppoCampi gruppo, bool nuovoEsame, bool memorizzando);
    // The sections' fields from the visit's records.
    void Mostra(ListeVisita &liste, records::TR_Visita &visita, bool nuovoEsame);
    // The first field that cannot be stored, named (the sections' buttons have already written
    // into the lists); empty when all can.
    [[nodiscard]] QString Controlla(bool nuovoEsame) const;
    // The sections' fields into the records; on a field that cannot be stored nothing is
    // written and its message returned.
    [[nodiscard]] QString Memorizza(ListeVisita &liste, records::TR_Visita &visita, bool nuovoEsame);

    // The visit date the intercurrent history's copy names (the header's, as it stands).
    void ImpostaDataVisita(std::function<QDate()> dataVisita) { m_dataVisita = std::move(dataVisita); }
    // The chronic-condition checklist on the visit's record; true when confirmed, the copy
    // text in testo. The pathology window unless another is given (a test's).
    using FinestraPatologie = std::function<bool(records::TR_Vis_Normopatologia &record, bool copia, QString &testo)>;
    void ImpostaFinestraPatologie(FinestraPatologie finestra) { m_finestraPatologie = std::move(finestra); }

    SezioneDiagnosiPrincipali *DiagnosiPrincipali() const { return m_diagnosiPrincipali; }
    SezioneProgrammaSorveglianza *ProgrammaSorveglianza() const { return m_programmaSorveglianza; }
    SezioneAnamnesiPersonale *AnamnesiPersonale() const { return m_anamnesiPersonale; }
    SezioneEsameObiettivo *EsameObiettivo() const { return m_esameObiettivo; }
    SezioneEsameObiettivoNuovo *EsameObiettivoNuovo() const { return m_esameObiettivoNuovo; }
    SezioneAnamnesiPatologica *AnamnesiPatologica() const { return m_anamnesiPatologica; }
    SezioneAnamnesiFamiliare *AnamnesiFamiliare() const { return m_anamnesiFamiliare; }
    SezioneIdoneitaAlcolDroghe *IdoneitaAlcolDroghe() const { return m_idoneitaAlcolDroghe; }
    SezioneRischiProtezioni *RischiProtezioni() const { return m_rischiProtezioni; }
    SezioneDatiGeneraliVisitaMedica *DatiGenerali() const { return m_datiGenerali; }

    // ---- The picture menu.
    // Every picture back to its white image ("blu" false), every label white.
    void ResettaMenuImmagini();
    // A picture or label of the sub-page's code: the menu reset, that picture blue ("blu"
    // true) with its label sky blue, the sub-page shown.
    void MenuImmaginiClick(int codice);

signals:
    // A section changed its list.
    void Modificata();
    // The side menu brought the sub-page of that code on top.
    void SottopaginaScelta(int codice, QWidget *pagina);

private:
    void creaMenuImmagini();
    void collegaMenuImmagini();
    // The general layout: each code's pair at its place (CodiciPosizioniMenu), the first
    // picture tagged 1.
    void disponiMenuImmagini(const QList<int> &codiciPerPosizione);
    void voceMenuScelta();
    QList<SezioneSottorecord *> sezioniSottorecord() const;
    // The intercurrent history ("Copia") and the two checklist buttons.
    void collegaAnamnesi();
    // An empty line, the separators with the visit date and the intercurrent history (one
    // line under IsClienteVarnetti), appended to the pathological history.
    void copiaAnamnesiIntercorrente();
    // The checklist; with copia (the pathological history's button) its text appended there.
    void apriCheckListPatologie(bool copia);
    // In the order of their first fields in the map: a save names the map's first wrong field.
    QList<SezioneCampi *> sezioniCampi() const;

    QListWidget *ALV_MenuVisMed;
    QStackedWidget *PC_VisMed;
    // I_VM_* and L_VM_* in image order on P_MenuImmagini.
    QWidget *P_MenuImmagini;
    QList<QToolButton *> I_VM;
    QList<QLabel *> L_VM;
    SezioneSostanzeStupefacenti *m_sostanzeStupefacenti;
    SezioneVaccinazioni *m_vaccinazioni;
    SezioneMalattieProfessionali *m_malattieProfessionali;
    SezioneInfortuni *m_infortuni;
    SezioneAnamnesiLavorativa *m_anamnesiLavorativa;
    SezioneProgrammaSorveglianza *m_programmaSorveglianza;
    SezioneDiagnosiPrincipali *m_diagnosiPrincipali;
    SezioneAnamnesiPersonale *m_anamnesiPersonale;
    SezioneEsameObiettivo *m_esameObiettivo;
    SezioneEsameObiettivoNuovo *m_esameObiettivoNuovo;
    SezioneAnamnesiFamiliare *m_anamnesiFamiliare;
    SezioneAnamnesiPatologica *m_anamnesiPatologica;
    SezioneIdoneitaAlcolDroghe *m_idoneitaAlcolDroghe;
    SezioneRischiProtezioni *m_rischiProtezioni;
    SezioneDatiGeneraliVisitaMedica *m_datiGenerali;
    ListeVisita *m_liste = nullptr;
    std::function<QDate()> m_dataVisita;
    FinestraPatologie m_finestraPatologie;
};

} // namespace vorkan::forms
