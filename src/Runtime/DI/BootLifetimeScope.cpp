/*
 * Registers what AppStartup's Construct asks for, a loading screen provider and a repository, each
 * under its interface, together with the loading screen's settings and the AppStartup component
 * itself.
 */
#include "Runtime/DI/BootLifetimeScope.h"

#include "Runtime/Boot/AppStartup.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Services/LoadingOperations/LoadingScreenProvider.h"
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"

namespace fenceline {

void BootLifetimeScope::Configure(Container& container) {
    container.RegisterInstance(_mainConfig.LoadingScreen);
    container.Register<LoadingScreenProvider>().As<ILoadingScreenProvider>();
    container.Register<FileRepository>().As<IRepository>();
    RegisterComponent<AppStartup>(container);
}

} // namespace fenceline
