#include "update/HttpClient.h"

#include "platform/Paths.h"

#include <QLibrary>

namespace
{

// The first folder that holds a module that loads; the reason of the
// first failure otherwise.
QLibrary *loadNetworkModule(QString *failure)
{
    for (const QString &folder : Paths::moduleFolders()) {
        auto module = std::make_unique<QLibrary>(folder + QStringLiteral("ravolt_network"));
        if (module->load())
            return module.release();
        if (failure->isEmpty())
            *failure = module->errorString();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<HttpClient> createHttpClient(QString *error)
{
    // Only the program's own module: it is part of the program.
    static QString failure;
    static QLibrary *const module = loadNetworkModule(&failure);
    const auto create
        = module ? reinterpret_cast<CreateHttpClientFunction>(module->resolve(CreateHttpClientSymbol)) : nullptr;
    if (!create) {
        if (error)
            *error = QStringLiteral("Cannot load the network module: ") + (module ? module->errorString() : failure);
        return nullptr;
    }
    return std::unique_ptr<HttpClient>(create());
}
