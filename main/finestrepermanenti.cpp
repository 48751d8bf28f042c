#include "main/finestrepermanenti.h"

#include <QHash>

namespace vorkan::main {

namespace {

const QStringList kNomi{
    u"TF_StampaIdoneita"_qs,
    u"TF_StampaCartella"_qs,
    u"TF_StampaDocumentoGenericoDipendente"_qs,
    u"TF_StampaIdoneitaGenerica"_qs,
    u"TF_StampaCopertinaCartella"_qs,
    u"TF_StampaSpirometria"_qs,
    u"TF_StampaAudiometria"_qs,
    u"TF_StampaIncaricoMedico"_qs,
    u"TF_StampaSopralluogo"_qs,
    u"TF_StampaRelazione"_qs,
    u"TF_StampaProtocollo"_qs,
    u"TF_StampaAutocertificazioneTitoli"_qs,
    u"TF_StampaFattura"_qs,
    u"TF_StampaComunicazioneMedicoCurante"_qs,
    u"TF_StampaMaternita"_qs,
    u"TF_StampaFrontespizioCartella"_qs,
    u"TF_ConsCartellaCessazioneIncarico"_qs,
    u"TF_ConsCartellaCessAttRisRapp"_qs,
    u"TF_VerbalePrelievoLiquidiBiologici"_qs,
    u"TF_Gestione_Importa_Database_Offline"_qs,
    u"TF_Gestione_Esporta_Database_Offline"_qs,
    u"TF_StampaComunicazioneNonPresentazioneVisitaMedica"_qs,
};

QHash<QString, FabbricaFinestra> &Fabbriche()
{
    static QHash<QString, FabbricaFinestra> fabbriche;
    return fabbriche;
}

std::unique_ptr<QWidget> Sostituto(const QString &nome)
{
    auto finestra = std::make_unique<QWidget>();
    finestra->setObjectName(nome);
    finestra->setProperty("sostituto", true);
    return finestra;
}

} // namespace

QStringList NomiFinestrePermanenti() { return kNomi; }

bool RegistraFabbricaFinestra(const QString &nome, FabbricaFinestra fabbrica)
{
    if (!kNomi.contains(nome))
        return false;
    Fabbriche().insert(nome, std::move(fabbrica));
    return true;
}

std::vector<std::unique_ptr<QWidget>> CreaFinestrePermanenti()
{
    std::vector<std::unique_ptr<QWidget>> finestre;
    for (const QString &nome : kNomi) {
        const FabbricaFinestra fabbrica = Fabbriche().value(nome);
        finestre.push_back(fabbrica ? fabbrica() : Sostituto(nome));
    }
    return finestre;
}

} // namespace vorkan::main
