#pragma once

#include "core/codes/tabelle.h"

#include <QStringList>

// The kinds of code table: one record class and one list class per kind that has them,
// each fixing its kind. A record class whose kind is referred to by other tables has
// ControllaRiferimenti, which tells whether a code may still be deleted.
namespace vorkan::core {

// Runs the reference check of the kind for the code: one line per row that still uses
// it, appended to righe (a query that fails appends its error instead). True when righe
// is empty afterwards: the code may be deleted. A kind without a check answers true.
[[nodiscard]] bool ControllaRiferimentiTipo(int tipo, int codice, QStringList &righe, Database *db = nullptr);
// True when the kind has a reference check.
bool HaControlloRiferimenti(int tipo);

#define VORKAN_RECORD_TABELLA(Classe, tipo)                                                                           \
    class Classe : public TR_Tabelle                                                                                  \
    {                                                                                                                 \
    public:                                                                                                           \
        static constexpr int Tipo = tipo;                                                                             \
        explicit Classe(TStatoRecord stato, Database *db = nullptr) : TR_Tabelle(stato, Tipo, db) {}                  \
    };

#define VORKAN_CONTROLLO_RIFERIMENTI                                                                                  \
    [[nodiscard]] static bool ControllaRiferimenti(int codice, QStringList &righe, Database *db = nullptr)            \
    {                                                                                                                 \
        return ControllaRiferimentiTipo(Tipo, codice, righe, db);                                                     \
    }

#define VORKAN_RECORD_TABELLA_RIFERITA(Classe, tipo)                                                                  \
    class Classe : public TR_Tabelle                                                                                  \
    {                                                                                                                 \
    public:                                                                                                           \
        static constexpr int Tipo = tipo;                                                                             \
        explicit Classe(TStatoRecord stato, Database *db = nullptr) : TR_Tabelle(stato, Tipo, db) {}                  \
        VORKAN_CONTROLLO_RIFERIMENTI                                                                                  \
    };

#define VORKAN_LISTA_TABELLA(Classe, tipo)                                                                            \
    class Classe : public TRL_Tabelle                                                                                 \
    {                                                                                                                 \
    public:                                                                                                           \
        static constexpr int Tipo = tipo;                                                                             \
        explicit Classe(Database *db = nullptr) : TRL_Tabelle(Tipo, db) {}                                            \
    };

VORKAN_RECORD_TABELLA_RIFERITA(TR_Aborti, 1)
VORKAN_LISTA_TABELLA(TRL_Aborti, 1)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Allergia, 2)
VORKAN_LISTA_TABELLA(TRL_Allergia, 2)
VORKAN_RECORD_TABELLA_RIFERITA(TR_AlvoRegolare, 3)
VORKAN_LISTA_TABELLA(TRL_AlvoRegolare, 3)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Familiare, 4)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Intercorrente, 5)
VORKAN_RECORD_TABELLA(TR_Anamnesi_Patologica, 6)
VORKAN_LISTA_TABELLA(TRL_Anamnesi_Patologica, 6)
VORKAN_RECORD_TABELLA_RIFERITA(TR_AttivitaFisica, 7)
VORKAN_LISTA_TABELLA(TRL_AttivitaFisica, 7)
VORKAN_LISTA_TABELLA(TRL_AudiometriaRisultati, 8)
VORKAN_LISTA_TABELLA(TRL_Autonomia, 9)
// TR_Autonomia: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Bevitore, 10)
VORKAN_LISTA_TABELLA(TRL_Bevitore, 10)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Caffe, 11)
VORKAN_LISTA_TABELLA(TRL_Caffe, 11)
// Kind 12 "CATEGORIA" has no classes.
// Kind 13 "CLASSIF. MERLUZZI" has no classes.
// Kind 14 "COMPARTO" has no classes.
VORKAN_LISTA_TABELLA(TRL_ConclusioniVisiotest, 15)
VORKAN_LISTA_TABELLA(TRL_GiudiziRachide1, 16)
VORKAN_LISTA_TABELLA(TRL_GiudiziRachide2, 17)
VORKAN_LISTA_TABELLA(TRL_Conclusioni_Arti_Superiori, 18)
VORKAN_RECORD_TABELLA_RIFERITA(TR_CondizioniGenerali, 19)
VORKAN_LISTA_TABELLA(TRL_CondizioniGenerali, 19)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UsoContraccettivi, 20)
VORKAN_LISTA_TABELLA(TRL_UsoContraccettivi, 20)
VORKAN_RECORD_TABELLA_RIFERITA(TR_DettaglioTipoLavoro, 21)
VORKAN_LISTA_TABELLA(TRL_DettaglioTipoLavoro, 21)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Digestione, 22)
VORKAN_LISTA_TABELLA(TRL_Digestione, 22)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Diuresi, 23)
VORKAN_LISTA_TABELLA(TRL_Diuresi, 23)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Esame, 24)
VORKAN_LISTA_TABELLA(TRL_Esame, 24)
// Kind 25 "ESIT INCARICO" has no classes.
VORKAN_LISTA_TABELLA(TRL_Farmaci, 26)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Fumatore, 27)
VORKAN_LISTA_TABELLA(TRL_Fumatore, 27)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Gravidanza, 28)
VORKAN_LISTA_TABELLA(TRL_Gravidanza, 28)
VORKAN_RECORD_TABELLA_RIFERITA(TR_GruppoSanguigno, 29)
VORKAN_LISTA_TABELLA(TRL_GruppoSanguigno, 29)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Idoneita, 30)
VORKAN_LISTA_TABELLA(TRL_Idoneita, 30)
VORKAN_LISTA_TABELLA(TRL_LavoroMinorile, 31)
// TR_LavoroMinorile: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mangiatore, 32)
VORKAN_LISTA_TABELLA(TRL_Mangiatore, 32)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mansione, 33)
VORKAN_LISTA_TABELLA(TRL_Mansione, 33)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Menarca, 34)
VORKAN_LISTA_TABELLA(TRL_Menarca, 34)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Menopausa, 35)
VORKAN_LISTA_TABELLA(TRL_Menopausa, 35)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mestruazioni, 36)
VORKAN_LISTA_TABELLA(TRL_Mestruazioni, 36)
VORKAN_RECORD_TABELLA_RIFERITA(TR_MezzoProtezione, 37)
VORKAN_LISTA_TABELLA(TRL_MezzoProtezione, 37)
VORKAN_RECORD_TABELLA(TR_Mezzo_Trasmissione_Idoneita, 38)
VORKAN_LISTA_TABELLA(TRL_Mezzo_Trasmissione_Idoneita, 38)
VORKAN_LISTA_TABELLA(TRL_Note_Idoneita, 39)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Parto, 40)
VORKAN_LISTA_TABELLA(TRL_Parto, 40)
VORKAN_LISTA_TABELLA(TRL_Patologie_Attuali, 41)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Razza, 42)
VORKAN_LISTA_TABELLA(TRL_Razza, 42)
VORKAN_RECORD_TABELLA_RIFERITA(TR_RH, 43)
VORKAN_LISTA_TABELLA(TRL_RH, 43)
// Kind 44 "RISCHI" has no classes.
VORKAN_LISTA_TABELLA(TRL_RischioDipendente, 45)
// TR_RischioDipendente: below.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Risultati, 46)
VORKAN_LISTA_TABELLA(TRL_Risultati, 46)
VORKAN_LISTA_TABELLA(TRL_Scadenza, 47)
// TR_Scadenza: below.
// Kind 48 "SELEZIONE SCADENZE" has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_ServizioAzienda, 49)
VORKAN_LISTA_TABELLA(TRL_ServizioAzienda, 49)
VORKAN_RECORD_TABELLA_RIFERITA(TR_ServizioMilitare, 50)
VORKAN_LISTA_TABELLA(TRL_ServizioMilitare, 50)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Sesso, 51)
VORKAN_LISTA_TABELLA(TRL_Sesso, 51)
// Kind 52 "SETTORI APPARTENENZA" has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_Sonno, 53)
VORKAN_LISTA_TABELLA(TRL_Sonno, 53)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Spirometria, 54)
VORKAN_LISTA_TABELLA(TRL_Spirometria, 54)
VORKAN_LISTA_TABELLA(TRL_SpirometriaRisultati, 55)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StatoCivile, 56)
VORKAN_LISTA_TABELLA(TRL_StatoCivile, 56)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StatoDipendente, 57)
VORKAN_LISTA_TABELLA(TRL_StatoDipendente, 57)
VORKAN_RECORD_TABELLA_RIFERITA(TR_StrutturaScheletrica, 58)
VORKAN_LISTA_TABELLA(TRL_StrutturaScheletrica, 58)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Stupefacente, 59)
VORKAN_LISTA_TABELLA(TRL_Stupefacente, 59)
VORKAN_RECORD_TABELLA_RIFERITA(TR_SviluppoPsicofisico, 60)
VORKAN_LISTA_TABELLA(TRL_SviluppoPsicofisico, 60)
// Kind 61 "TIPI DI CAMPO" has no classes.
VORKAN_RECORD_TABELLA_RIFERITA(TR_TipoLavoro, 62)
VORKAN_LISTA_TABELLA(TRL_TipoLavoro, 62)
VORKAN_RECORD_TABELLA_RIFERITA(TR_TipoDocumento, 63)
VORKAN_LISTA_TABELLA(TRL_TipoDocumento, 63)
// Kind 64 "TIPO INCARICO" has no classes.
VORKAN_LISTA_TABELLA(TRL_Ulteriori_Motivazioni_Visita_Medica, 65)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UnitaMisuraRischi, 66)
VORKAN_LISTA_TABELLA(TRL_UnitaMisuraRischi, 66)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UnitaMisuraTempo, 67)
VORKAN_LISTA_TABELLA(TRL_UnitaMisuraTempo, 67)
VORKAN_RECORD_TABELLA_RIFERITA(TR_UsoFarmaci, 68)
VORKAN_LISTA_TABELLA(TRL_UsoFarmaci, 68)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Vaccinazione, 69)
VORKAN_LISTA_TABELLA(TRL_Vaccinazione, 69)
VORKAN_RECORD_TABELLA(TR_Valutazioni_Conclusive, 70)
VORKAN_LISTA_TABELLA(TRL_Valutazioni_Conclusive, 70)
VORKAN_LISTA_TABELLA(TRL_Diagnosi_Audio, 71)
VORKAN_LISTA_TABELLA(TRL_Medico_Curante, 72)
VORKAN_RECORD_TABELLA(TR_Note_Operative, 73)
VORKAN_LISTA_TABELLA(TRL_Note_Operative, 73)
VORKAN_LISTA_TABELLA(TRL_Note_QDN, 74)
VORKAN_LISTA_TABELLA(TRL_Valore_Rischi, 75)
VORKAN_LISTA_TABELLA(TRL_Diagnosi_Principali, 76)
VORKAN_RECORD_TABELLA_RIFERITA(TR_Mansione_Droghe, 77)
VORKAN_LISTA_TABELLA(TRL_Mansione_Droghe, 77)
VORKAN_LISTA_TABELLA(TRL_Esami_Integrativi, 78)
VORKAN_RECORD_TABELLA(TR_Esami_UrineSangue, 79)
VORKAN_LISTA_TABELLA(TRL_Esami_UrineSangue, 79)

// Kinds 9 and 31: entries are made with TR_Tabelle's own constructor and the kind.
class TR_Autonomia : public TR_Tabelle
{
public:
    static constexpr int Tipo = 9;
    using TR_Tabelle::TR_Tabelle;
    VORKAN_CONTROLLO_RIFERIMENTI
};

class TR_LavoroMinorile : public TR_Tabelle
{
public:
    static constexpr int Tipo = 31;
    using TR_Tabelle::TR_Tabelle;
    VORKAN_CONTROLLO_RIFERIMENTI
};

// A periodicity: its description names a row of ElencoPeriodicita.
class TR_Scadenza : public TR_Tabelle
{
public:
    static constexpr int Tipo = TipoTabellaScadenze;
    explicit TR_Scadenza(TStatoRecord stato, Database *db = nullptr) : TR_Tabelle(stato, Tipo, db) {}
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
    static constexpr int Tipo = TipoTabellaRischiDipendente;
    explicit TR_RischioDipendente(TStatoRecord stato, Database *db = nullptr) : TR_Tabelle(stato, Tipo, db) {}
    VORKAN_CONTROLLO_RIFERIMENTI

    // The entry's San Marino risk: its whole text, else its item number, else its
    // description, by the first switch set; empty without a switch or a listed code.
    QString GetTestoRischio8999(bool soloCodice, bool soloDescrizione, bool testoCompleto) const;
};

#undef VORKAN_RECORD_TABELLA
#undef VORKAN_RECORD_TABELLA_RIFERITA
#undef VORKAN_CONTROLLO_RIFERIMENTI
#undef VORKAN_LISTA_TABELLA

} // namespace vorkan::core
