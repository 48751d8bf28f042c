#pragma once

#include "core/codes/tabelle.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <utility>

// The kinds of code table: one record class and one list class per kind that has them,
// each fixing its kind. A record class whose kind is referred to by other tables has
// ControllaRiferimenti, which tells whether a code may still be deleted.
namespace vorkan::core {

// Runs the reference check of the kind for the code: one line per row that still uses
// it, appended to righe (a query that fails appends its error instead). True when righe
// is empty afterwards: the code may be deleted. A kind without a check answers true.
[[nodiscard]] bool ControllaRiferimentiTipo(int tipo, int codice, QStringList &righe, Database *db = nullptr);
// The codes among codici that the kind's reference check could find in use: one query per
// referring column for all of them, so a code outside the answer needs no check of its own.
// A query that fails puts every code in the answer.
QSet<int> CodiciForseReferenziatiTipo(int tipo, const QList<int> &codici, Database *db = nullptr);
// True when the kind has a reference check.
bool HaControlloRiferimenti(int tipo);
// The (table, column) pairs that hold the kind's codes and that the code-table merge
// rewrites; empty for a kind the merge does not handle.
QList<std::pair<QString, QString>> ColonneAccorpamentoTipo(int tipo);

// A record class of one kind; the extra arguments are further members.
#define VORKAN_CLASSE_RECORD_TABELLA(Classe, tipo, ...)                                                                \
    class Classe : public TR_Tabelle                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr int Tipo = int(TipoTabella::tipo);                                                            \
        explicit Classe(TStatoRecord stato, Database *db = nullptr)                                                    \
            : TR_Tabelle(stato, Tipo, db)                                                                              \
        { }                                                                                                            \
        __VA_ARGS__                                                                                                    \
    };

#define VORKAN_CONTROLLO_RIFERIMENTI                                                                                   \
    [[nodiscard]] static bool ControllaRiferimenti(int codice, QStringList &righe, Database *db = nullptr)             \
    {                                                                                                                  \
        return ControllaRiferimentiTipo(Tipo, codice, righe, db);                                                      \
    }

#define VORKAN_RECORD_TABELLA(Classe, tipo) VORKAN_CLASSE_RECORD_TABELLA(Classe, tipo)
#define VORKAN_RECORD_TABELLA_RIFERITA(Classe, tipo)                                                                   \
    VORKAN_CLASSE_RECORD_TABELLA(Classe, tipo, VORKAN_CONTROLLO_RIFERIMENTI)

#define VORKAN_LISTA_TABELLA(Classe, tipo)                                                                             \
    class Classe : public TRL_Tabelle                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr int Tipo = int(TipoTabella::tipo);                                                            \
        explicit Classe(Database *db = nullptr)                                                                        \
            : TRL_Tabelle(Tipo, db)                                                                                    \
        { }                                                                                                            \
    };

VORKAN_RECORD_TABELLA_RIFERITA(TR_Aborti, Aborti)
VORKAN_LISTA_TABELLA(TRL_Aborti, Aborti)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Allergia, Allergia)
VORKAN_LISTA_TABELLA(TRL_Allergia, Allergia)
VORKAN_RECORD_TABELLA_RIFERITA(TR_AlvoRegolare, AlvoRegolare)
VORKAN_LISTA_TABELLA(TRL_AlvoRegolare, AlvoRegolare)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Familiare, AnamnesiFamiliare)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Intercorrente, AnamnesiIntercorrente)
VORKAN_RECORD_TABELLA(TR_Anamnesi_Patologica, AnamnesiPatologica)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Patologica, AnamnesiPatologica)
VORKAN_RECORD_TABELLA_RIFERITA(TR_AttivitaFisica, AttivitaFisica)
VORKAN_LISTA_TABELLA(TRL_AttivitaFisica, AttivitaFisica)
VORKAN_LISTA_TABELLA(TRL_AudiometriaRisultati, AudiometriaRisultati)
VORKAN_LISTA_TABELLA(TRL_Autonomia, Autonomia)
// TR_Autonomia: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Bevitore, Bevitore)
VORKAN_LISTA_TABELLA(TRL_Bevitore, Bevitore)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Caffe, Caffe)
VORKAN_LISTA_TABELLA(TRL_Caffe, Caffe)
// Categoria ("CATEGORIA") has no classes.
// ClassificazioneMerluzzi ("CLASSIF. MERLUZZI") has no classes.
// Comparto ("COMPARTO") has no classes.
VORKAN_LISTA_TABELLA(TRL_ConclusioniVisiotest, ConclusioniVisiotest)
VORKAN_LISTA_TABELLA(TRL_GiudiziRachide1, GiudiziRachide1)
VORKAN_LISTA_TABELLA(TRL_GiudiziRachide2, GiudiziRachide2)
VORKAN_LISTA_TABELLA(TRL_Conclusioni_Arti_Superiori, ConclusioniArtiSuperiori)
VORKAN_RECORD_TABELLA_RIFERITA(TR_CondizioniGenerali, CondizioniGenerali)
VORKAN_LISTA_TABELLA(TRL_CondizioniGenerali, CondizioniGenerali)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UsoContraccettivi, UsoContraccettivi)
VORKAN_LISTA_TABELLA(TRL_UsoContraccettivi, UsoContraccettivi)
VORKAN_RECORD_TABELLA_RIFERITA(TR_DettaglioTipoLavoro, DettaglioTipoLavoro)
VORKAN_LISTA_TABELLA(TRL_DettaglioTipoLavoro, DettaglioTipoLavoro)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Digestione, Digestione)
VORKAN_LISTA_TABELLA(TRL_Digestione, Digestione)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Diuresi, Diuresi)
VORKAN_LISTA_TABELLA(TRL_Diuresi, Diuresi)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Esame, Esame)
VORKAN_LISTA_TABELLA(TRL_Esame, Esame)
// EsitoIncarico ("ESIT INCARICO") has no classes.
VORKAN_LISTA_TABELLA(TRL_Farmaci, Farmaci)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Fumatore, Fumatore)
VORKAN_LISTA_TABELLA(TRL_Fumatore, Fumatore)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Gravidanza, Gravidanza)
VORKAN_LISTA_TABELLA(TRL_Gravidanza, Gravidanza)
VORKAN_RECORD_TABELLA_RIFERITA(TR_GruppoSanguigno, GruppoSanguigno)
VORKAN_LISTA_TABELLA(TRL_GruppoSanguigno, GruppoSanguigno)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Idoneita, Idoneita)
VORKAN_LISTA_TABELLA(TRL_Idoneita, Idoneita)
VORKAN_LISTA_TABELLA(TRL_LavoroMinorile, LavoroMinorile)
// TR_LavoroMinorile: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mangiatore, Mangiatore)
VORKAN_LISTA_TABELLA(TRL_Mangiatore, Mangiatore)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mansione, Mansione)
VORKAN_LISTA_TABELLA(TRL_Mansione, Mansione)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Menarca, Menarca)
VORKAN_LISTA_TABELLA(TRL_Menarca, Menarca)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Menopausa, Menopausa)
VORKAN_LISTA_TABELLA(TRL_Menopausa, Menopausa)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mestruazioni, Mestruazioni)
VORKAN_LISTA_TABELLA(TRL_Mestruazioni, Mestruazioni)
VORKAN_RECORD_TABELLA_RIFERITA(TR_MezzoProtezione, MezzoProtezione)
VORKAN_LISTA_TABELLA(TRL_MezzoProtezione, MezzoProtezione)
VORKAN_RECORD_TABELLA(TR_Mezzo_Trasmissione_Idoneita, MezzoTrasmissioneIdoneita)
VORKAN_LISTA_TABELLA(TRL_Mezzo_Trasmissione_Idoneita, MezzoTrasmissioneIdoneita)
VORKAN_LISTA_TABELLA(TRL_Note_Idoneita, NoteIdoneita)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Parto, Parto)
VORKAN_LISTA_TABELLA(TRL_Parto, Parto)
VORKAN_LISTA_TABELLA(TRL_Patologie_Attuali, PatologieAttuali)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Razza, Razza)
VORKAN_LISTA_TABELLA(TRL_Razza, Razza)
VORKAN_RECORD_TABELLA_RIFERITA(TR_RH, RH)
VORKAN_LISTA_TABELLA(TRL_RH, RH)
// Rischi ("RISCHI") has no classes.
VORKAN_LISTA_TABELLA(TRL_RischioDipendente, RischioDipendente)
// TR_RischioDipendente: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Risultati, Risultati)
VORKAN_LISTA_TABELLA(TRL_Risultati, Risultati)
VORKAN_LISTA_TABELLA(TRL_Scadenza, Scadenza)
// TR_Scadenza: below.
// SelezioneScadenze ("SELEZIONE SCADENZE") has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_ServizioAzienda, ServizioAzienda)
VORKAN_LISTA_TABELLA(TRL_ServizioAzienda, ServizioAzienda)
VORKAN_RECORD_TABELLA_RIFERITA(TR_ServizioMilitare, ServizioMilitare)
VORKAN_LISTA_TABELLA(TRL_ServizioMilitare, ServizioMilitare)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Sesso, Sesso)
VORKAN_LISTA_TABELLA(TRL_Sesso, Sesso)
// SettoriAppartenenza ("SETTORI APPARTENENZA") has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Sonno, Sonno)
VORKAN_LISTA_TABELLA(TRL_Sonno, Sonno)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Spirometria, Spirometria)
VORKAN_LISTA_TABELLA(TRL_Spirometria, Spirometria)
VORKAN_LISTA_TABELLA(TRL_SpirometriaRisultati, SpirometriaRisultati)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StatoCivile, StatoCivile)
VORKAN_LISTA_TABELLA(TRL_StatoCivile, StatoCivile)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StatoDipendente, StatoDipendente)
VORKAN_LISTA_TABELLA(TRL_StatoDipendente, StatoDipendente)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StrutturaScheletrica, StrutturaScheletrica)
VORKAN_LISTA_TABELLA(TRL_StrutturaScheletrica, StrutturaScheletrica)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Stupefacente, Stupefacente)
VORKAN_LISTA_TABELLA(TRL_Stupefacente, Stupefacente)
VORKAN_RECORD_TABELLA_RIFERITA(TR_SviluppoPsicofisico, SviluppoPsicofisico)
VORKAN_LISTA_TABELLA(TRL_SviluppoPsicofisico, SviluppoPsicofisico)
// TipiDiCampo ("TIPI DI CAMPO") has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_TipoLavoro, TipoLavoro)
VORKAN_LISTA_TABELLA(TRL_TipoLavoro, TipoLavoro)
VORKAN_RECORD_TABELLA_RIFERITA(TR_TipoDocumento, TipoDocumento)
VORKAN_LISTA_TABELLA(TRL_TipoDocumento, TipoDocumento)
// TipoIncarico ("TIPO INCARICO") has no classes.
VORKAN_LISTA_TABELLA(TRL_Ulteriori_Motivazioni_Visita_Medica, UlterioriMotivazioniVisitaMedica)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UnitaMisuraRischi, UnitaMisuraRischi)
VORKAN_LISTA_TABELLA(TRL_UnitaMisuraRischi, UnitaMisuraRischi)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UnitaMisuraTempo, UnitaMisuraTempo)
VORKAN_LISTA_TABELLA(TRL_UnitaMisuraTempo, UnitaMisuraTempo)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UsoFarmaci, UsoFarmaci)
VORKAN_LISTA_TABELLA(TRL_UsoFarmaci, UsoFarmaci)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Vaccinazione, Vaccinazione)
VORKAN_LISTA_TABELLA(TRL_Vaccinazione, Vaccinazione)
VORKAN_RECORD_TABELLA(TR_Valutazioni_Conclusive, ValutazioniConclusive)
VORKAN_LISTA_TABELLA(TRL_Valutazioni_Conclusive, ValutazioniConclusive)
VORKAN_LISTA_TABELLA(TRL_Diagnosi_Audio, DiagnosiAudio)
VORKAN_LISTA_TABELLA(TRL_Medico_Curante, MedicoCurante)
VORKAN_RECORD_TABELLA(TR_Note_Operative, NoteOperative)
VORKAN_LISTA_TABELLA(TRL_Note_Operative, NoteOperative)
VORKAN_LISTA_TABELLA(TRL_Note_QDN, NoteQDN)
VORKAN_LISTA_TABELLA(TRL_Valore_Rischi, ValoreRischi)
VORKAN_LISTA_TABELLA(TRL_Diagnosi_Principali, DiagnosiPrincipali)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mansione_Droghe, MansioneDroghe)
VORKAN_LISTA_TABELLA(TRL_Mansione_Droghe, MansioneDroghe)
VORKAN_LISTA_TABELLA(TRL_Esami_Integrativi, EsamiIntegrativi)
VORKAN_RECORD_TABELLA(TR_Esami_UrineSangue, EsamiUrineSangue)
VORKAN_LISTA_TABELLA(TRL_Esami_UrineSangue, EsamiUrineSangue)

// Autonomia and LavoroMinorile: entries are made with TR_Tabelle's own constructor and the kind.
class TR_Autonomia : public TR_Tabelle
{
public:
    static constexpr int Tipo = int(TipoTabella::Autonomia);
    using TR_Tabelle::TR_Tabelle;
    VORKAN_CONTROLLO_RIFERIMENTI
};

class TR_LavoroMinorile : public TR_Tabelle
{
public:
    static constexpr int Tipo = int(TipoTabella::LavoroMinorile);
    using TR_Tabelle::TR_Tabelle;
    VORKAN_CONTROLLO_RIFERIMENTI
};

// A periodicity: its description names a row of ElencoPeriodicita.
class TR_Scadenza : public TR_Tabelle
{
public:
    static constexpr int Tipo = int(TipoTabella::Scadenza);
    explicit TR_Scadenza(TStatoRecord stato, Database *db = nullptr)
        : TR_Tabelle(stato, Tipo, db)
    { }
    VORKAN_CONTROLLO_RIFERIMENTI

    // Days, months and months in words of the periodicity the description names
    // (upper-cased a to z, otherwise exact); 0, 0 and empty when it names none.
    int GetGiorni() const;
    int GetMesi() const;
    QString GetMesiInLettere() const;
};

// An employee risk, beside its codes of the statutory risk lists.
class TR_RischioDipendente : public TR_Tabelle
{
public:
    static constexpr int Tipo = int(TipoTabella::RischioDipendente);
    explicit TR_RischioDipendente(TStatoRecord stato, Database *db = nullptr)
        : TR_Tabelle(stato, Tipo, db)
    { }
    VORKAN_CONTROLLO_RIFERIMENTI

    // The entry's San Marino risk: its whole text, else its item number, else its
    // description, by the first switch set; empty without a switch or a listed code.
    QString GetTestoRischio8999(bool soloCodice, bool soloDescrizione, bool testoCompleto) const;
};

#undef VORKAN_RECORD_TABELLA
#undef VORKAN_CLASSE_RECORD_TABELLA
#undef VORKAN_RECORD_TABELLA_RIFERITA
#undef VORKAN_CONTROLLO_RIFERIMENTI
#undef VORKAN_LISTA_TABELLA

} // namespace vorkan::core
