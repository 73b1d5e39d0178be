<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_boss" tilewidth="100" tileheight="100" tilecount="2" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="5001" tile="5001"/>
  <terrain name="5002" tile="5002"/>
 </terraintypes>
 <tile id="5001">
  <image width="64" height="64" source="tiles/map_boss/5001.png"/>
 </tile>
 <tile id="5002">
  <image width="64" height="64" source="tiles/map_boss/5002.png"/>
 </tile>
</tileset>
