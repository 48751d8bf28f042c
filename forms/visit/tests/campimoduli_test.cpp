#include "forms/visit/f_gestioneartisuperiori.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/campimodulo.h"
#include "records/exams/vis_arti_superiori.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace vorkan;
using records::VideoCampo;

namespace {

// Every control a row of the table names, looked up by that name and its class.
template<class R> void ControllaRighe(const QWidget &finestra)
{
    for (const records::CampoModulo<R> &campo : R::Campi())
        for (const QString &nome : records::NomiControlli(campo.controllo))
            switch (campo.controllo.tipo) {
            case VideoCampo::SiNo:
            case VideoCampo::Spunta:
            case VideoCampo::Lato:
                test::Controllo<QCheckBox>(finestra, nome);
                break;
            case VideoCampo::Anno:
            case VideoCampo::Testo:
                test::Controllo<QLineEdit>(finestra, nome);
                break;
            case VideoCampo::Altrove:
                break;
            }
}

} // namespace

class CampiModuli : public test::ProvaModulo
{ };

// A row whose control is missing, renamed or of another class would show nothing and
// store the neutral value over the answer.
TEST_F(CampiModuli, EveryRowNamesAControlOfItsModuleWindow)
{
    forms::TF_GestioneArtiSuperiori artiSuperiori;
    ControllaRighe<records::TR_Vis_Arti_Superiori>(artiSuperiori);
}
