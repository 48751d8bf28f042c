#pragma once

#include "documents/composer/rich/cartella.h"
#include "forms/visit/compositorecertificato.h"
#include "documents/composer/rich/frontespiziocartella.h"

class QWidget;

namespace vorkan::core {
class Database;
}

// The record's, its front page's and the certificate's print windows as the option dialogs of a company's
// multiple prints.
namespace vorkan::documents {

// The record's window (kind 10), made with the company's code alone and shown as an option
// dialog: true, with its values, when "&Conferma" closes it. San Marino rules are the
// caller's to set. The choices are stored at the close either way, as the next defaults of
// both uses.
[[nodiscard]] bool ChiediOpzioniCartelleMultiple(int codiceAzienda, OpzioniCartella &opzioni,
                                                 QWidget *owner = nullptr, core::Database *db = nullptr);
// The same with the fitness certificate's window (kind 8).
[[nodiscard]] bool ChiediOpzioniCertificatiMultipli(int codiceAzienda, forms::OpzioniCertificatoIdoneita &opzioni,
                                                    QWidget *owner = nullptr, core::Database *db = nullptr);
// The same with the front page's window (kind 9).
[[nodiscard]] bool ChiediOpzioniFrontespiziMultipli(int codiceAzienda, OpzioniFrontespizioCartella &opzioni,
                                                    QWidget *owner = nullptr, core::Database *db = nullptr);

} // namespace vorkan::documents
