#pragma once

#include "core/base/costanti.h"

#include <QString>

#include <cstdint>
#include <tuple>

// Codes the stored data uses as numbers, named once.
namespace vorkan::core {

// The kind of a journal row (GIORNALE.TIP_OPE), the index of its name in
// TipiOperazioneGiornale.
enum class OperazioneGiornale : std::uint8_t {
    Nessuna = 0,
    InserimentoAzienda = 1,
    AggiornamentoAzienda = 2,
    CancellazioneAzienda = 3,
    InserimentoReparto = 4,
    AggiornamentoReparto = 5,
    CancellazioneReparto = 6,
    InserimentoDipendente = 7,
    AggiornamentoDipendente = 8,
    CancellazioneDipendente = 9,
    InserimentoVisita = 10,
    AggiornamentoVisita = 11,
    CancellazioneVisita = 12,
    EsportazioneArchivio = 13,
    ImportazioneArchivio = 14,
    InserimentoTabellaBase = 15,
    AggiornamentoTabellaBase = 16,
    CancellazioneTabellaBase = 17,
    EsportazioneXlsVisite = 18,
    ImportazioneXlsVisite = 19,
    Backup = 20,
    EsportazioneVersoPortatile = 21,
    ImportazioneDaPortatile = 22,
    InvioEmail = 23,
    UploadFile = 24,
    InvioVeltra = 25,
    BonificaCartelleDipendenti = 26,
    AccorpamentoCartelleDipendente = 27,
    CancellazioneCartelleDipendente = 28,
};

// What a record write does: the three rows of a journaled table follow its insert code
// in this order, and the slave log stores the same number.
enum class OperazioneRecord : std::uint8_t {
    Inserimento = 1,
    Aggiornamento = 2,
    Cancellazione = 3,
};

// The kind of a code-table entry, the index of its name (TABELLE.TABELLA) in
// NomiTipiTabella. Named as the kind's record and list classes are.
enum class TipoTabella : int {
    Aborti = 1,
    Allergia = 2,
    AlvoRegolare = 3,
    AnamnesiFamiliare = 4,
    AnamnesiIntercorrente = 5,
    AnamnesiPatologica = 6,
    AttivitaFisica = 7,
    AudiometriaRisultati = 8,
    Autonomia = 9,
    Bevitore = 10,
    Caffe = 11,
    Categoria = 12,
    ClassificazioneMerluzzi = 13,
    Comparto = 14,
    ConclusioniVisiotest = 15,
    GiudiziRachide1 = 16,
    GiudiziRachide2 = 17,
    ConclusioniArtiSuperiori = 18,
    CondizioniGenerali = 19,
    UsoContraccettivi = 20,
    DettaglioTipoLavoro = 21,
    Digestione = 22,
    Diuresi = 23,
    Esame = 24,
    EsitoIncarico = 25,
    Farmaci = 26,
    Fumatore = 27,
    Gravidanza = 28,
    GruppoSanguigno = 29,
    Idoneita = 30,
    LavoroMinorile = 31,
    Mangiatore = 32,
    Mansione = 33,
    Menarca = 34,
    Menopausa = 35,
    Mestruazioni = 36,
    MezzoProtezione = 37,
    MezzoTrasmissioneIdoneita = 38,
    NoteIdoneita = 39,
    Parto = 40,
    PatologieAttuali = 41,
    Razza = 42,
    RH = 43,
    Rischi = 44,
    RischioDipendente = 45,
    Risultati = 46,
    Scadenza = 47,
    SelezioneScadenze = 48,
    ServizioAzienda = 49,
    ServizioMilitare = 50,
    Sesso = 51,
    SettoriAppartenenza = 52,
    Sonno = 53,
    Spirometria = 54,
    SpirometriaRisultati = 55,
    StatoCivile = 56,
    StatoDipendente = 57,
    StrutturaScheletrica = 58,
    Stupefacente = 59,
    SviluppoPsicofisico = 60,
    TipiDiCampo = 61,
    TipoLavoro = 62,
    TipoDocumento = 63,
    TipoIncarico = 64,
    UlterioriMotivazioniVisitaMedica = 65,
    UnitaMisuraRischi = 66,
    UnitaMisuraTempo = 67,
    UsoFarmaci = 68,
    Vaccinazione = 69,
    ValutazioniConclusive = 70,
    DiagnosiAudio = 71,
    MedicoCurante = 72,
    NoteOperative = 73,
    NoteQDN = 74,
    ValoreRischi = 75,
    DiagnosiPrincipali = 76,
    MansioneDroghe = 77,
    EsamiIntegrativi = 78,
    EsamiUrineSangue = 79,
};
static_assert(std::tuple_size_v<decltype(NomiTipiTabella)> == size_t(TipoTabella::EsamiUrineSangue) + 1,
              "one name per kind");

// The name TABELLE.TABELLA stores for a kind 1 to 79; empty for any other number.
inline QString NomeTipoTabella(int tipo)
{
    if (tipo < 1 || tipo >= int(NomiTipiTabella.size()))
        return {};
    return QString::fromUtf16(NomiTipiTabella[size_t(tipo)]);
}
inline QString NomeTipoTabella(TipoTabella tipo) { return NomeTipoTabella(int(tipo)); }

} // namespace vorkan::core
