#pragma once

#include "docreg/document.h"
#include "docreg/document_list.h"
#include "store/store.h"

/// Reading and changing the live registers. Should a key occur twice, every step means the first
/// document that has it, which is the one that the screen shows.
namespace tolvenar::docreg {

/// The documents that have a key, in table order.
DocumentList listRegister(store::Store& store, Kind kind);

/// Refuses an entry whose document is gone.
Document readDocument(store::Store& store, const Entry& entry);

/// Refuses a document that cannot be registered; else tells whether its key is taken already.
bool isRegistered(store::Store& store, const Document& document);

/// Appends the document, or writes it over the one that has its key.
void registerDocument(store::Store& store, const Document& document);

/// Refuses what modifyDocument() would refuse, and writes nothing.
void checkModification(store::Store& store, const Entry& entry, const Document& document);

/// The key may change, but not to that of another document.
void modifyDocument(store::Store& store, const Entry& entry, const Document& document);

void deleteDocument(store::Store& store, const Entry& entry);

/// Rewrites both registers in descending order of their keys.
void sortRegisters(store::Store& store);

/// The names that signed for the latest incoming document that anybody signed for, each once.
QStringList latestReaderNames(const dbf::Table& incoming);

} // namespace tolvenar::docreg
